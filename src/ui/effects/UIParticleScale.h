#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

// Rescales the particle systems of an effect to the canvas's real height (reference height over
// canvas height), from the scales they had when recorded.
class UIParticleScale : public Engine::MonoBehaviour {
  public:
    struct ScaleData {
        Engine::Ref<Engine::Transform> transform;
        Engine::Vector3 beginScale{1, 1, 1};
    };
    bool AutoStart = true;              // design name
    std::vector<ScaleData> scaleDatas;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Start() override;
    void Resize();
};

}  // namespace DrelkGame
