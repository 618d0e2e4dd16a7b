/*
 * Looks up the sprite renderer anew for each operation and writes to its material. Enabling
 * prepares the texture and the dark state; afterwards callers holding an IOutlineSwitch, such as
 * Flash when its bolt arrives, light the outline.
 */
#include "ui/effects/ChangeOutline.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/world/SpriteRenderer.h"

namespace DrelkGame {

void ChangeOutline::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("renderer", renderer);
    v.Field("image", image);
    v.Field("brightColor", brightColor);
}

Engine::SpriteRenderer* ChangeOutline::Renderer() const {
    Engine::Transform* t = renderer.empty() ? transform() : transform()->Find(renderer);
    return t ? t->gameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

void ChangeOutline::OnEnable() {
    Engine::SpriteRenderer* r = Renderer();
    if (!r) {
        Engine::Log::Warning("ChangeOutline: no sprite renderer at '" + renderer + "' on " +
                             gameObject()->name());
        return;
    }
    // An empty or unresolved image keeps the material's present texture; the outline is darkened
    // either way.
    if (!image.empty())
        if (auto sprite = Engine::UIAssetResolver::ResolveSprite(image))
            r->material()->SetTexture("_MainTex", sprite->texture());
    SetOutline(false);
}

// Without a renderer this does nothing and stays silent; only OnEnable warns.
void ChangeOutline::SetOutline(bool isEnable) {
    // The renderer's own copy of its material, so tiles sharing one stay as they are.
    if (Engine::SpriteRenderer* r = Renderer())
        r->material()->SetColor("_Emission2", isEnable ? brightColor : Engine::Color::black());
}

}  // namespace DrelkGame
