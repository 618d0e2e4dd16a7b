/*
 * Loops a pause followed by a swing to the end values and back, on the image found at `starImage`
 * or else on the element's own scale. OnEnable sets the start values and schedules StartAnim,
 * which builds the sequence; OnDisable cancels the pending call and kills what runs. Each of them
 * looks the image up again through Star().
 */
#include "ui/effects/StarTwinkle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

void StarTwinkle::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("animationDelay", animationDelay);
    v.Field("starImage", starImage);
    v.Field("startAlpha", startAlpha);
    v.Field("endAlpha", endAlpha);
    v.Field("startScale", startScale);
    v.Field("endScale", endScale);
    v.Field("duration", duration);
    v.Field("interval", interval);
    v.Enum("ease", ease);
}

Engine::Image* StarTwinkle::Star() const {
    // An empty path, a path that leads nowhere and a node without an Image all give null, which
    // selects the scale-only branch.
    Engine::Transform* t = starImage.empty() ? nullptr : transform()->Find(starImage);
    return t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
}

void StarTwinkle::OnEnable() {
    m_Sequence.Kill(false);
    Engine::Transform* element = transform();
    if (Engine::Image* star = Star()) {
        // The fade has the image as its target and the scaling has the image's transform, so both
        // are cleared.
        Engine::Tween::KillTarget(star);
        Engine::Tween::KillTarget(star->transform());
        Engine::Color c = star->color();
        c.a = startAlpha;
        star->SetColor(c);
        element = star->transform();
    } else {
        Engine::Tween::KillTarget(transform());
    }
    element->SetLocalScale({startScale, startScale, startScale});
    Engine::Ref<StarTwinkle> self(this);
    Invoke(
        [self] {
            if (self) self->StartAnim();
        },
        animationDelay);
}

void StarTwinkle::OnDisable() {
    // A delay still pending would otherwise start the loop on a disabled element.
    CancelInvoke();
    m_Sequence.Kill(false);
    Engine::Tween::KillTarget(transform());
    if (Engine::Image* star = Star()) {
        Engine::Tween::KillTarget(star);
        Engine::Tween::KillTarget(star->transform());
    }
}

void StarTwinkle::StartAnim() {
    m_Sequence = Engine::Sequence::Create();
    m_Sequence.AppendInterval(interval);
    Engine::Image* star = Star();
    if (!star) {
        // Two yoyo loops are one way out and one way back: with `duration` 1 and `interval` 1 a
        // full round takes 1 + 2 × 1 = 3 s.
        m_Sequence.Append(Engine::Tweens::Scale(transform(), endScale, duration)
                              .SetEase(ease)
                              .SetLoops(2, Engine::LoopType::Yoyo));
    } else {
        Engine::Ref<Engine::Image> img(star);
        m_Sequence.Append(Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                                            [img](float a) {
                                                if (!img) return;
                                                Engine::Color c = img->color();
                                                c.a = a;
                                                img->SetColor(c);
                                            },
                                            endAlpha, duration)
                              .SetTarget(star)
                              .SetEase(ease)
                              .SetLoops(2, Engine::LoopType::Yoyo));
        // Join runs the scaling beside the fade; Append would put it after.
        m_Sequence.Join(Engine::Tweens::Scale(star->transform(), endScale, duration)
                            .SetEase(ease)
                            .SetLoops(2, Engine::LoopType::Yoyo));
    }
    // The yoyo has ended on the start values, so restarting at the pause shows no jump.
    m_Sequence.SetLoops(-1, Engine::LoopType::Restart);
    m_Sequence.SetTarget(this);
}

}  // namespace DrelkGame
