/*
 * Shrinks and hides the element as soon as Show is called, then plays one sequence: the delay,
 * then scale and fade together. Without a CanvasGroup only the scale plays.
 */
#include "ui/effects/ScaleAndFade.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/effects/UiCurve.h"

namespace DrelkGame {

void ScaleAndFade::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("delayTime", delayTime);
    v.Field("scaleTime", scaleTime);
    v.Field("fadeTime", fadeTime);
    scaleCurve.Reflect(v, "scaleCurve");
}

void ScaleAndFade::Show() {
    auto* group = GetComponent<Engine::CanvasGroup>();
    transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    if (group) group->SetAlpha(0);
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.AppendInterval(delayTime);
    auto scale = Engine::Tweens::Scale(transform(), 1.0f, scaleTime);
    // A curve needs two keys to span any time; with fewer the scale keeps its default ease.
    if (scaleCurve.keyCount() >= 2) scale.SetEase(scaleCurve.curve());
    seq.Append(scale);
    if (group) {
        Engine::Ref<Engine::CanvasGroup> g(group);
        // Join starts the fade with the scale, not after it: with a delay of 0.5, a scale of 0.3
        // and a fade of 0.2, the fade ends at 0.7 and the scale at 0.8.
        seq.Join(Engine::Tween::To([g] { return g ? g->alpha() : 0.0f; },
                                   [g](float a) {
                                       if (g) g->SetAlpha(a);
                                   },
                                   1.0f, fadeTime)
                     .SetEase(Engine::Ease::Linear)
                     .SetTarget(group));
    }
    seq.SetTarget(this);
}

}  // namespace DrelkGame
