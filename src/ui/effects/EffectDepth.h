#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class WorldRenderer;
}

namespace DrelkGame {

// Shifts every renderer of an effect by a fixed amount on its first frame (and at each call).
class EffectDepth : public Engine::MonoBehaviour {
  public:
    int m_ManualDepth = 0;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void Refresh();
    void ManualDepth(int manualDepth);

  private:
    void Shift();
    std::vector<Engine::Ref<Engine::WorldRenderer>> renderers;  // design name
};

}  // namespace DrelkGame
