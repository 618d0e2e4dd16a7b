#pragma once
// A red packet that shakes every second while shown.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class RedPackShake : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
};

}  // namespace DrelkGame
