#pragma once
// Grass that springs up from a squashed height when shown.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class GrassJump : public Engine::MonoBehaviour {
  public:
    float delay = 0;           // design name
    float startScaleY = 0.8f;  // design name
    float actionTime = 1;      // design name
    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
};

}  // namespace DrelkGame
