/*
 * Each enable resets the transform, then grows it from nothing while turning it from 180 degrees
 * to upright.
 */
#include "ui/input/CloseButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void CloseButton::OnEnable() {
    Engine::Tween::KillTarget(transform());
    transform()->SetLocalScale({1, 1, 1});
    transform()->SetLocalEulerAngles({0, 0, 0});
    // Read after the reset, so the target is 1 and not a half-grown scale left by an interrupted
    // entrance.
    const Engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale({0, 0, 1});
    Engine::Tweens::Scale(transform(), scale, 0.5f).SetEase(Engine::Ease::InOutCubic).SetDelay(0.02f);
    transform()->SetLocalEulerAngles({0, 0, 180});
    Engine::Tweens::LocalRotate(transform(), {0, 0, 0}, 0.5f, Engine::RotateMode::Fast)
        .SetEase(Engine::Ease::OutQuart)
        .SetDelay(0.12f);
}

}  // namespace DrelkGame
