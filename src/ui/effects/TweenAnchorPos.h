#pragma once
// Moves the anchored position of its UI rectangle from `startValue` to `endValue` (x and y).
#include "engine/math/Vector.h"
#include "ui/effects/TweenComponent.h"

namespace DrelkGame {

class TweenAnchorPos : public TweenComponent {
  public:
    Engine::Vector3 startValue, endValue;  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void Play() override;
};

}  // namespace DrelkGame
