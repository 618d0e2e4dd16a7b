#pragma once
// The clock of the countdowns and daily claims that pay (free diamonds, VIP days, events, the
// season, the piggy bank): the device's UTC seconds, except that it never goes back. A clock set
// back holds it where it was, and from there it moves on as the device clock ticks. So a trip
// into the past and back pays no day twice and shortens no countdown, while a clock left behind
// still lets the days pass. A clock set forward is time gone by (it cannot be told from an
// absence). Its state is a preference, set at each read and written by whichever save comes
// next, so a record written with a time from it is never saved ahead of it.
#include <cstdint>

namespace DrelkGame {

class GameClock {
  public:
    static constexpr const char* kKey = "GameClock";

    // Unix seconds.
    static int64_t UtcNow();
    // The same instant as local wall seconds (the zone's offset added, as the event clock counts).
    static int64_t LocalWallNow();
};

}  // namespace DrelkGame
