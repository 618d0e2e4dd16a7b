/*
 * Makes a padded copy of the object's sprite and shows it with a glow material on a new sibling
 * object. The sprite's pixels are read back through a render target, centred on a larger texture
 * and wrapped in a new sprite. GenerateGlowObject does this once, UpdateEffect passes size,
 * strength and colour to the live material, and ForceGenerate drops everything and builds again. A
 * changed glowRange needs that rebuild, because it sets the texture's size.
 */
#include "ui/effects/GlowEffect.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelReadback.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

void GlowEffect::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("glowRange", glowRange);
    v.Field("glowSize", glowSize);
    v.Field("glowStrength", glowStrength);
    v.Field("autoGeneral", autoGeneral);
    v.Field("glowColor", glowColor);
    // Values read later reach a glow that already exists; before one is generated the call returns
    // at once.
    if (v.reading()) UpdateEffect();
}

void GlowEffect::Start() {
    if (autoGeneral) GenerateGlowObject();
}

// Copies just the sprite's rectangle, so a sprite in an atlas doesn't bring its neighbours along.
std::shared_ptr<Engine::Texture2D> GlowEffect::GetTextureFromSprite(const Engine::Sprite& sprite) const {
    const std::shared_ptr<Engine::Texture2D>& source = sprite.texture();
    const int W = source ? source->width() : 0, H = source ? source->height() : 0;
    auto temp = Engine::RenderTexturePool::GetTemporary(W, H);
    if (source) Engine::Graphics::Blit(*source, *temp);
    // ReadPixels takes its pixels from the active target, so the temporary one is made active for
    // the read and the former one put back before the temporary is released.
    Engine::RenderTexture* previous = Engine::ActiveRenderTexture::Get();
    Engine::ActiveRenderTexture::Set(temp.get());
    const Engine::Rect r = sprite.rect();
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    auto tex = std::make_shared<Engine::Texture2D>(w, h);
    // The rectangle's top edge counted from the target's top is H - yMax; our rows count from
    // the bottom, where that is yMin.
    const int fromTop = H - static_cast<int>(r.yMax());
    // With H = 256, yMin = 40 and a height of 60, fromTop is 156 and the row passed is 256 - 156 -
    // 60 = 40, which is yMin again.
    Engine::ReadPixels(*tex, static_cast<int>(r.xMin()), H - fromTop - h, w, h, 0, 0);
    Engine::Log::Debug(std::to_string(r.yMin()));
    tex->Apply();
    Engine::ActiveRenderTexture::Set(previous);
    Engine::RenderTexturePool::ReleaseTemporary(temp);
    return tex;
}

void GlowEffect::GenerateGlowObject() {
    // An existing glow is kept, so repeated calls don't stack up siblings.
    if (glowObject) return;
    auto* image = GetComponent<Engine::Image>();
    if (!image || !image->sprite()) {
        Engine::Log::Warning("GlowEffect on " + gameObject()->name() + ": no sprite to glow");
        return;
    }
    baseImg = GetTextureFromSprite(*image->sprite());
    const int bw = baseImg->width(), bh = baseImg->height();
    if (bw <= 0 || bh <= 0) {
        // Nothing to glow, and the size ratios below would divide by zero.
        Engine::Log::Warning("GlowEffect on " + gameObject()->name() + ": the sprite has no pixels");
        baseImg.reset();
        return;
    }
    // The padding is the total for both sides. A range of 1.5 adds 15 pixels: a width of 64
    // becomes 79 and dx is 39 - 32 = 7, leaving 7 columns on the left and 8 on the right.
    const int pad = static_cast<int>(glowRange * 10.0f);
    const int gw = bw + pad, gh = bh + pad;
    glowImg = std::make_shared<Engine::Texture2D>(gw, gh);
    const int dx = gw / 2 - bw / 2, dy = gh / 2 - bh / 2;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) glowImg->SetPixel(x + dx, y + dy, baseImg->GetPixel(x, y));
    for (int i = 0; i < gw; ++i)
        for (int j = 0; j < gh; ++j) {
            // The border and the sprite's fully transparent pixels become opaque black; partly
            // transparent ones stay. The bounds come first, so GetPixel reads only pixels copied
            // by the loop above.
            const int sx = i - dx, sy = j - dy;
            if (sx < 0 || sy < 0 || sx >= bw || sy >= bh || glowImg->GetPixel(i, j).a == 0)
                glowImg->SetPixel(i, j, {0, 0, 0, 255});
        }
    glowImg->Apply();

    Engine::Transform* parent = transform()->parent();
    Engine::GameObject* go = Engine::GameObject::CreateUI(gameObject()->name() + "_GlowEffect", parent);
    // First among the siblings, so it is drawn before the sprite and lies beneath it.
    go->transform()->SetSiblingIndex(0);
    go->SetLayer(gameObject()->layer());
    Engine::RectTransform* own = gameObject()->rectTransform();
    Engine::RectTransform* rt = go->rectTransform();
    rt->SetAnchorMin(own->anchorMin());
    rt->SetAnchorMax(own->anchorMax());
    rt->SetAnchoredPosition(own->anchoredPosition());
    const Engine::Vector2 size = own->sizeDelta();
    // The rectangle grows by the same ratio as the texture, so the copy keeps the sprite's scale.
    // For 79 over 64 pixels, a width of 100 becomes 123.4 and is cut to 123.
    const float rx = static_cast<float>(gw) / static_cast<float>(bw);
    const float ry = static_cast<float>(gh) / static_cast<float>(bh);
    rt->SetSizeDelta({static_cast<float>(static_cast<int>(rx * size.x)),
                      static_cast<float>(static_cast<int>(ry * size.y))});
    auto* glow = go->AddComponent<Engine::Image>();
    // The larger glow must not take touches meant for the objects around it.
    glow->SetRaycastTarget(false);
    glow->SetSprite(Engine::Sprite::Create(glowImg, {0, 0, float(gw), float(gh)}, {0.5f, 0.5f}));
    material = Engine::Material::Create("UI/SpriteGlow");
    glow->SetMaterial(material);
    // Set before UpdateEffect, which does nothing without both the object and the material.
    glowObject = go;
    UpdateEffect();
}

void GlowEffect::UpdateEffect() {
    if (!glowObject || !material) return;
    material->SetFloat("_GlowSize", glowSize);
    material->SetFloat("_GlowStrength", glowStrength);
    material->SetColor("_GlowColor", glowColor);
    glowObject->transform()->SetLocalScale({1, 1, 1});
}

void GlowEffect::ReleaseGlow() {
    // Destroyed at once, so ForceGenerate doesn't have the old and the new glow side by side.
    // Clearing the reference lets GenerateGlowObject past its first check.
    if (glowObject) Engine::Object::DestroyImmediate(glowObject.get());
    glowObject = nullptr;
    baseImg.reset();
    glowImg.reset();
    material.reset();
}

void GlowEffect::ForceGenerate() {
    ReleaseGlow();
    GenerateGlowObject();
}

}  // namespace DrelkGame
