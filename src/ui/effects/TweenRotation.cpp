/*
 * Sets the starting angles, then turns the object in local space. With WorldAxisAdd the end value
 * is an amount to add, so -360 is a full turn instead of no movement.
 */
#include "ui/effects/TweenRotation.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void TweenRotation::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
    v.Field("duration", duration);
    v.Enum("rotateMode", rotateMode);
    v.Enum("ease", ease);
    v.Enum("loopType", loopType);
    v.Field("loops", loops);
}

void TweenRotation::Play() {
    transform()->SetLocalEulerAngles(startValue);
    Keep(Engine::Tweens::LocalRotate(transform(), endValue, duration, rotateMode));
}

}  // namespace DrelkGame
