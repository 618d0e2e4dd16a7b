#pragma once
// Moves its local position from `startValue` to `endValue`.
#include "engine/math/Vector.h"
#include "ui/effects/TweenComponent.h"

namespace DrelkGame {

class TweenPosition : public TweenComponent {
  public:
    Engine::Vector3 startValue, endValue;  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void Play() override;
};

}  // namespace DrelkGame
