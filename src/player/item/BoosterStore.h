#pragma once
// The tile game's booster stock in the engine's preferences, in the small form the rewards and the
// lives countdown need until the tile game brings its booster code: counts by type, the end of a
// booster's unlimited use, and the remaining time of the time-limited extra slot with its pause
// mark.
#include <cstdint>
#include <string>

#include "player/item/BoosterType.h"

namespace DrelkGame {

class BoosterStore {
  public:
    static constexpr const char* kBoardBoosterPauseTime = "BoardBoosterPasueTime";

    // Adds `amount` (floored at 0) and returns the new count; 0 changes nothing. Raises
    // DozevBoosterNumUpdate when `notify`.
    static int AddBoosterCount(BoosterType type, int amount, const std::string& source, bool notify,
                               int diamondsSpent = 0);
    static int GetBoosterCount(BoosterType type);
    // Extends the unlimited use by `seconds` from now, or from the stored end when that is later.
    // For Limit_AddSlot the seconds also go to the lives countdown's extra-slot time.
    static void AddUnlimitedTime(BoosterType type, int seconds);
    // The stored end of the unlimited use in unix seconds; 0 when none.
    static int64_t GetUnlimitedEndTime(BoosterType type);
    static float GetUnlimitedLeftTime(BoosterType type);
    // 0 also ends the booster's time state.
    static void SetUnlimitedLeftTime(BoosterType type, float seconds);
    static int GetUnlimitedTimeState(BoosterType type);
    // Unix seconds of the UTC clock, so a zone or daylight-saving change does not move the mark.
    static void SaveBoardBoosterPauseTime();
    // The stored mark; 0 when missing.
    static int64_t GetBoardBoosterPauseTime();
    // Gloves 1001, Rollback 1002, Fan 1003, Magnet 1004, AddSlot 1005, any other 1001.
    static int32_t GetBoosterItemId(BoosterType type);
};

}  // namespace DrelkGame
