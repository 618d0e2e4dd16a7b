/*
 * Builds an endless rotation sequence on enable. The rest is part of the loop, so one round lasts
 * 1 + 0.2 + 0.4 + 0.2 = 1.8 seconds.
 */
#include "ui/effects/RedPackShake.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void RedPackShake::OnEnable() {
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.AppendInterval(1.0f);
    seq.Append(Engine::Tweens::LocalRotate(transform(), {0, 0, -15}, 0.2f, Engine::RotateMode::Fast));
    // Twice the time for twice the angle, 30 degrees against 15, keeps the average speed even.
    seq.Append(Engine::Tweens::LocalRotate(transform(), {0, 0, 15}, 0.4f, Engine::RotateMode::Fast));
    seq.Append(Engine::Tweens::LocalRotate(transform(), {0, 0, 0}, 0.2f, Engine::RotateMode::Fast));
    seq.SetLoops(-1, Engine::LoopType::Restart);
    seq.SetTarget(transform());
}

}  // namespace DrelkGame
