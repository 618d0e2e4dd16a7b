#pragma once
// A pulse that starts on the first frame and never stops: scale to 1, then 1 and 0.93 back and forth.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class ShakeIcon : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Start() override;
};

}  // namespace DrelkGame
