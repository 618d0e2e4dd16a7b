#pragma once
// Turns its local rotation from `startValue` to `endValue` (Euler degrees); by default one full
// turn clockwise every 2 seconds, restarting.
#include "engine/math/Vector.h"
#include "ui/effects/TweenComponent.h"

namespace DrelkGame {

class TweenRotation : public TweenComponent {
  public:
    TweenRotation() { loopType = Engine::LoopType::Restart; }
    Engine::Vector3 startValue{0, 0, 0}, endValue{0, 0, -360};         // design name
    Engine::RotateMode rotateMode = Engine::RotateMode::WorldAxisAdd;  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void Play() override;
};

}  // namespace DrelkGame
