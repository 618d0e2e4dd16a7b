#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {
class ParticleSystem;
}

namespace DrelkGame {

// Scales a full-screen wipe effect to the canvas height (812 units at its base scale).
class WipesAdapter : public Engine::MonoBehaviour {
  public:
    static constexpr float BaseHeight = 812.0f;
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;

  private:
    Engine::Coroutine Adapt();
    Engine::Ref<Engine::ParticleSystem> m_System;
    Engine::Vector3 m_BaseScale{0, 0, 0};
};

}  // namespace DrelkGame
