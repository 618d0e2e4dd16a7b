#pragma once
// Where the player is in the story, for the tracking of story steps. The story procedure fills it
// when a part starts.
#include <cstdint>
#include <string>

namespace DrelkGame {

class StoryProgressContext {
  public:
    static inline int32_t ChapterId = 0;
    // The length of the player's story line history.
    static inline int32_t Chapter = 0;
    static inline int32_t LineId = 0;
    static inline int32_t LineSeq = 0;
    static inline std::string StoryId;
};

}  // namespace DrelkGame
