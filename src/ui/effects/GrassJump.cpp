/*
 * Squashes the transform's height on each enable and tweens it back to 1 with an elastic ease,
 * which overshoots before it settles.
 */
#include "ui/effects/GrassJump.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void GrassJump::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("delay", delay);
    v.Field("startScaleY", startScaleY);
    v.Field("actionTime", actionTime);
}

void GrassJump::OnEnable() {
    // Stops tweens still aimed at this transform, so an earlier spring can't fight the reset
    // below.
    Engine::Tween::KillTarget(transform());
    transform()->SetLocalScale({1, startScaleY, 1});
    Engine::Tweens::ScaleY(transform(), 1.0f, actionTime).SetDelay(delay).SetEase(Engine::Ease::OutElastic);
}

}  // namespace DrelkGame
