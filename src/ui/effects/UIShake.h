#pragma once
// An endless wobble of up to 10 degrees while shown.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class UIShake : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
};

}  // namespace DrelkGame
