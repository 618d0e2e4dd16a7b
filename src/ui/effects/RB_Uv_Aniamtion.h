#pragma once
// Scrolls the main texture of its renderer by (x1speed, y1speed) each physics step.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

class RB_Uv_Aniamtion : public Engine::MonoBehaviour {  // design name
  public:
    float x1speed = 0, y1speed = 0;  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override { m_Offset = {0, 0}; }
    void Update() override;

  private:
    Engine::Vector2 m_Offset;
};

}  // namespace DrelkGame
