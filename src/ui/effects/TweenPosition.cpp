/*
 * Restarts a local-space move from the start value on each Play, and hands the tween to Keep so
 * that disabling the component can stop it.
 */
#include "ui/effects/TweenPosition.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void TweenPosition::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    ReflectCommon(v);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
}

void TweenPosition::Play() {
    transform()->SetLocalPosition(startValue);
    Keep(Engine::Tweens::LocalMove(transform(), endValue, duration, false));
}

}  // namespace DrelkGame
