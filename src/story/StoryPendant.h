#pragma once
// An overlay a talk starts (a template placed over the talk); the live stream and the phone call
// derive their data from it.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

namespace DrelkGame {

class StoryPendant {
  public:
    virtual ~StoryPendant() = default;
    std::string objectId;
    // Template path; empty is a data error logged when the pendant would show.
    std::string obj;
    Engine::Vector2 pos{0, 0};
    float delay = 0;
    // Talks after which the overlay goes; 0 or less: the count never removes it.
    int32_t showTalkCount = -1;
};

}  // namespace DrelkGame
