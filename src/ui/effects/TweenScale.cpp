/*
 * Snaps all three axes to startValue before handing a tween towards endValue to Keep, so a replay
 * begins at the same size whatever scale the object had.
 */
#include "ui/effects/TweenScale.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void TweenScale::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    ReflectCommon(v);
    v.Field("startValue", startValue);
    v.Field("endValue", endValue);
}

void TweenScale::Play() {
    transform()->SetLocalScale({startValue, startValue, startValue});
    Keep(Engine::Tweens::Scale(transform(), endValue, duration));
}

}  // namespace DrelkGame
