#pragma once
// A dimming mask that fades in to 0.39 when shown.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class MaskFadeIn : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
};

}  // namespace DrelkGame
