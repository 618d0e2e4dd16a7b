#pragma once
// A swelling pulse (1 to 1.15 and back each second) with a fading highlight on a child "Light".
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace DrelkGame {

class BreathingButton : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Start() override;

  private:
    Engine::Sequence scaleSequence;  // design name
    Engine::Sequence lightSequence;  // design name
};

}  // namespace DrelkGame
