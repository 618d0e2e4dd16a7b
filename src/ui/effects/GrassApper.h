#pragma once
// Grass that fades in (plain white) after a random moment of up to half a second.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class GrassApper : public Engine::MonoBehaviour {  // design name
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
};

}  // namespace DrelkGame
