#pragma once
// Destroys its object `time` seconds after it was last shown.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class AutoKill : public Engine::MonoBehaviour {
  public:
    float accTime = 0;  // design name
    float time = 2;     // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override { accTime = 0; }
    void Update() override;
};

}  // namespace DrelkGame
