#pragma once
#include <cstdint>

namespace DrelkGame {

// Where the offline tracker stands: nothing checked yet, in the background, or running.
enum class OfflineTrackerState : int32_t { Close = 0, Pause = 1, Open = 2 };

}  // namespace DrelkGame
