#pragma once
// A bubble tip that pops in a second after it is shown, then pulses between 1 and 0.93.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class ScaleImage : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void BubbleTipAnim();
};

}  // namespace DrelkGame
