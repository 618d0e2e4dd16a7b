#pragma once
// Marks the home page's top promotion bar; it has no fields and does nothing.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class TopPromotionBar : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace DrelkGame
