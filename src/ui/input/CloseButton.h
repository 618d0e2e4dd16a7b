#pragma once
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

// A spin-and-grow entrance each time its object is shown.
class CloseButton : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
};

}  // namespace DrelkGame
