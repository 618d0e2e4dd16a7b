#pragma once
// Jumps straight into the tile game scene when it starts: loads "DozevGameScene" through the
// engine's scene loader, replacing the open scenes, past the procedures and the scene change.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class Loading : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kSceneName = "DozevGameScene";

    bool WantsUpdates() const override { return false; }
    void Start() override;
};

}  // namespace DrelkGame
