#pragma once
// The local wall clock of the season pass and the piggy bank: whole seconds from 1970-01-01 00:00
// of the device's local date and time (the zone's offset is not taken out), so a change of zone
// moves it by the change of offset.
#include <cstdint>

#include "engine/time/WallClock.h"
#include "foundations/time/GameClock.h"

namespace DrelkGame::EventClock {

// On the game clock, which never goes back with the device's.
inline int64_t LocalWallSeconds() {
    return GameClock::LocalWallNow();
}

// Local wall seconds of a local calendar date at a time of day.
inline int64_t LocalWallSecondsOf(int year, int month, int day, int hour, int minute, int second) {
    return Engine::WallClock::FromUtcParts(year, month, day, hour, minute, second);
}

}  // namespace DrelkGame::EventClock
