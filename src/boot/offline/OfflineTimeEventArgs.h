#pragma once
// The arguments of "NormalEvent::OfflineTimesNoticeEvent": how long the app was away.
#include <chrono>
#include <cstdint>
#include <ratio>

#include "foundations/event/BusEventArgs.h"

namespace DrelkGame {

// A signed span in 100-nanosecond ticks, the unit of the game's date-times.
using TickSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

class OfflineTimeEventArgs : public BusEventArgs {
  public:
    // From the last stop to the check; negative when the device clock was set back meanwhile.
    TickSpan OfflineTime{0};
};

}  // namespace DrelkGame
