#pragma once
// A vine that fades in and bounces down to its height when shown.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class VineBounce : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;

  private:
    Engine::Coroutine Bounce();
};

}  // namespace DrelkGame
