#pragma once
// The tile game's boosters. Limit_AddSlot is the time-limited extra slot.
#include <cstdint>

namespace DrelkGame {

enum class BoosterType : int32_t {
    Gloves = 0,
    Rollback = 1,
    Fan = 2,
    Magnet = 3,
    AddSlot = 4,
    Limit_AddSlot = 5  // design name
};

}  // namespace DrelkGame
