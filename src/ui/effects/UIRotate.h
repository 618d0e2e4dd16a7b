#pragma once
// Turns about its own z axis at `speed` degrees a second while active.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class UIRotate : public Engine::MonoBehaviour {
  public:
    float speed = 360;  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace DrelkGame
