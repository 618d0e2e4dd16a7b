/*
 * Writes the outline values into the sprite renderer's property block. OnEnable looks the renderer
 * up, LateUpdate writes again each frame so that a changed colour, size or sprite shows by itself,
 * and OnDisable writes once more with the outline off.
 */
#include "ui/effects/SpriteOutline.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/world/SpriteRenderer.h"

namespace DrelkGame {

void SpriteOutline::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("color", color);
    v.Field("outlineSize", outlineSize);
}

void SpriteOutline::OnEnable() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    UpdateOutline(true);
}

void SpriteOutline::OnDisable() {
    UpdateOutline(false);
}

void SpriteOutline::LateUpdate() {
    UpdateOutline(true);
}

void SpriteOutline::UpdateOutline(bool outline) {
    if (!spriteRenderer || !spriteRenderer->IsAlive()) {
        Engine::Log::Warning("SpriteOutline on " + gameObject()->name() + " has no sprite renderer");
        spriteRenderer = nullptr;
        return;
    }
    const auto& sprite = spriteRenderer->sprite();
    Engine::MaterialPropertyBlock block;
    // Starts from the block already on the renderer, because SetPropertyBlock replaces it whole.
    spriteRenderer->GetPropertyBlock(block);
    block.SetFloat("_Outline", outline ? 1.0f : 0.0f);
    block.SetColor("_OutlineColor", color);
    block.SetFloat("_OutlineSize", static_cast<float>(outlineSize));
    if (sprite && sprite->texture()) {
        const Engine::Rect r = sprite->textureRect();
        const float w = static_cast<float>(sprite->texture()->width());
        const float h = static_cast<float>(sprite->texture()->height());
        // Edges as fractions of the texture: a 64 × 32 rect at (128, 0) in a 256 × 128 texture
        // gives (0.5, 0, 0.75, 0.25).
        block.SetVector("_Rect", {r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h});
    }
    spriteRenderer->SetPropertyBlock(block);
}

}  // namespace DrelkGame
