#pragma once
// A side widget a talk starts (a template placed over the talk).
#include <string>

#include "engine/math/Vector.h"

namespace DrelkGame {

class StoryPendant {
  public:
    std::string objectId;
    // Template path; empty is a data error logged when the pendant would show.
    std::string obj;
    Engine::Vector2 pos{0, 0};
    float delay = 0;
};

}  // namespace DrelkGame
