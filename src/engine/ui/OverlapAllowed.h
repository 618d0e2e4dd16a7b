#pragma once
// A mark for templates: this control is meant to lie on another (a badge on its own button, a
// close cross on a card's corner), so layout checks do not report the overlap.
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class OverlapAllowed : public MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
};

}  // namespace Engine
