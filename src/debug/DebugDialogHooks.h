#pragma once
// What the debug tools call in the layer above them (the procedures) or in features still to come;
// set at start-up. Unset, the operation logs that it has nothing to act on.
#include <functional>

namespace DrelkGame {

struct DebugDialogHooks {
    // Ends the story part being played (the story procedure's end).
    static inline std::function<void()> storyEnd;
    // The season pass's crown count.
    static inline std::function<void(int)> setCrownNum;
    // The tile collection event's level and count.
    static inline std::function<void(int level, int num)> setCollectInfo;
};

}  // namespace DrelkGame
