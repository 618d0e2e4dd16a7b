/*
 * Hides the image on each enable and starts one delayed alpha tween on it; the random delay keeps
 * several of them from appearing in step.
 */
#include "ui/effects/GrassApper.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

namespace {
// Reads the colour afresh at each step and changes only its alpha. The Ref turns both callbacks
// into no-ops once the image is gone, and the target is what lets KillTarget find the tween.
Engine::Tween FadeImage(Engine::Image* image, float to, float duration) {
    Engine::Ref<Engine::Image> img(image);
    return Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                             [img](float a) {
                                 if (!img) return;
                                 Engine::Color c = img->color();
                                 c.a = a;
                                 img->SetColor(c);
                             },
                             to, duration)
        .SetTarget(image);
}
}  // namespace

void GrassApper::OnEnable() {
    auto* image = GetComponent<Engine::Image>();
    if (!image) return;
    // A fade left from an earlier enable would go on writing alpha against the new one.
    Engine::Tween::KillTarget(image);
    image->SetColor({1, 1, 1, 0});
    FadeImage(image, 1.0f, 0.2f).SetEase(Engine::Ease::Linear).SetDelay(Engine::Random::Range(0.0f, 0.5f));
}

}  // namespace DrelkGame
