#pragma once
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

// Sets the width of its node (and its layout element's preferred width).
class ScreenWidthUI : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void UpdateWidth(float width);
};

}  // namespace DrelkGame
