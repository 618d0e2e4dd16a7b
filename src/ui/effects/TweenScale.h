#pragma once
// Scales its object uniformly from `startValue` to `endValue`.
#include "ui/effects/TweenComponent.h"

namespace DrelkGame {

class TweenScale : public TweenComponent {
  public:
    float startValue = 0, endValue = 0;  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void Play() override;
};

}  // namespace DrelkGame
