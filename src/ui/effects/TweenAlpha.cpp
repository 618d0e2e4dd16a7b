/*
 * Runs one alpha tween for each image and sprite found beneath the object. Awake gathers the
 * targets once, so children added later are not faded. Play sets the start alpha and stores the
 * tweens, and Stop kills them; the base class calls Stop before Play on enable, which keeps the
 * list from holding two sets.
 */
#include "ui/effects/TweenAlpha.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

namespace DrelkGame {

namespace {

template <class G>
Engine::Tween Fade(const Engine::Ref<G>& g, float to, float duration) {
    // The colour is read afresh at every step, so a tint changed during the fade survives; only
    // alpha is written.
    return Engine::Tween::To([g] { return g ? g->color().a : 0.0f; },
                             [g](float a) {
                                 if (!g) return;
                                 Engine::Color c = g->color();
                                 c.a = a;
                                 g->SetColor(c);
                             },
                             to, duration)
        .SetTarget(g.get());
}

template <class G>
void SetAlpha(G* g, float a) {
    Engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

}  // namespace

void TweenAlpha::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Enum("loopType", loopType);
    v.Enum("ease", ease);
    v.Field("loops", loops);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
    v.Field("duration", duration);
}

void TweenAlpha::Awake() {
    for (auto* image : GetComponentsInChildren<Engine::Image>(false)) m_Images.emplace_back(image);
    for (auto* sprite : GetComponentsInChildren<Engine::SpriteRenderer>(false))
        m_Sprites.emplace_back(sprite);
}

void TweenAlpha::Play() {
    for (auto& image : m_Images)
        if (image) {
            SetAlpha(image.get(), startValue);
            m_Fades.push_back(Fade(image, endValue, duration).SetLoops(loops, loopType).SetEase(ease));
        }
    for (auto& sprite : m_Sprites)
        if (sprite) {
            SetAlpha(sprite.get(), startValue);
            m_Fades.push_back(Fade(sprite, endValue, duration).SetLoops(loops, loopType).SetEase(ease));
        }
}

void TweenAlpha::Stop() {
    // This replaces the base Stop because the running tweens are in the list, not in `m_Tween`.
    // Killing with false leaves each alpha where it was.
    for (auto& fade : m_Fades) fade.Kill(false);
    m_Fades.clear();
}

}  // namespace DrelkGame
