/*
 * Restarts the endless shake on each enable, first killing the transform's running tweens and
 * zeroing its rotation so that shakes neither pile up nor start tilted.
 */
#include "ui/effects/UIShake.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void UIShake::OnEnable() {
    Engine::Tween::KillTarget(transform());
    transform()->SetLocalEulerAngles({0, 0, 0});
    Engine::Tweens::ShakeRotation(transform(), 1.0f, Engine::Vector3(0, 0, 10), 5, 180, false)
        .SetLoops(-1, Engine::LoopType::Incremental);
}

}  // namespace DrelkGame
