#pragma once
// Checks of a whole story part, after every object of its file was read: a part that could leave
// the player stuck (a talk nothing can end, a loop of talks with no way out) is refused, since a
// chapter may come from a resource update and a stuck chapter stays stuck at every launch.
#include <string>

#include "story/StoryPart.h"

namespace DrelkGame {

class StoryPartChecks {
  public:
    // Empty when the part can be played to its end; otherwise why not, naming the talk.
    static std::string Check(const StoryPart& part);
    // Why the talk could never end by itself or by the player, or empty when it can.
    static std::string WhyStuck(const StoryTalk& talk);
};

}  // namespace DrelkGame
