/*
 * Slides a UI rectangle between two anchored positions, with looping and easing applied by the
 * base class's Keep.
 */
#include "ui/effects/TweenAnchorPos.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void TweenAnchorPos::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
    ReflectCommon(v);
}

void TweenAnchorPos::Play() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    // An object with a plain Transform has no anchored position, so nothing is started.
    if (!rect) return;
    rect->SetAnchoredPosition({startValue.x, startValue.y});
    Keep(Engine::Tweens::AnchorPos(rect, {endValue.x, endValue.y}, duration, false));
}

}  // namespace DrelkGame
