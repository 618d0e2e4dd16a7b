#pragma once
// A burst of ticket particles: `Play` emits `num` of them 0.15 s apart at a given height.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Engine {
class ParticleSystem;
}

namespace DrelkGame {

class TicketParticle : public Engine::MonoBehaviour {
  public:
    static TicketParticle* Instance();
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Play(int num, int localY);

  private:
    Engine::Ref<Engine::ParticleSystem> m_System;
};

}  // namespace DrelkGame
