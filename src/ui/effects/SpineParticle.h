#pragma once
// Does nothing: a marker on effect templates.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class SpineParticle : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace DrelkGame
