#pragma once
// Where the player is in the story, for tracking, the talk screen's error lines and the debug
// dialog. The story procedure fills the chapter fields before a part plays; the players fill the
// scene, talk and order.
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
    // 1-based scene and talk being played, and the running count of talks shown in the part.
    static inline int32_t Scene = 0;
    static inline int32_t Talk = 0;
    static inline int32_t Order = 0;

    // Reports nothing in this game.
    static void ReportChapterCount(const std::string& /*eventName*/, const std::string& /*eventValue*/,
                                   const std::string& /*chapterId*/) {}
};

}  // namespace DrelkGame
