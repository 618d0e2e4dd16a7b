#pragma once
// The tile game's booster stock and unlimited-use periods in the engine's preferences: counts by
// type, the end of a booster's unlimited use, and the remaining time of the time-limited extra
// slot with its pause mark. Times are UTC unix seconds, so a zone change or a clock set back does
// not stretch or cut a period.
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
    // 1 while the booster has an unlimited second left, else its stock.
    static int GetBoosterCount(BoosterType type);
    // The stock alone ("num_tile_boosters_{type}").
    static int GetStock(BoosterType type);
    static void SetStock(BoosterType type, int count);
    // Whole seconds left of the unlimited use; 0 when its state is off. Limit_AddSlot reads the
    // lives countdown's extra-slot time.
    static int GetUnlimitedRemainSeconds(BoosterType type);
    static void SetUnlimitedState(BoosterType type, int state);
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
    static void SaveBoardBoosterPauseTime(int64_t mark);  // UTC seconds
    // The stored mark; 0 when missing.
    static int64_t GetBoardBoosterPauseTime();
    // Gloves 1001, Rollback 1002, Fan 1003, Magnet 1004, AddSlot 1005, Limit_AddSlot 1006, any other
    // 1001.
    static int32_t GetBoosterItemId(BoosterType type);
    // Board boosters open after level 5 (the level the player last selected).
    static bool IsBoardBoosterUnlocked(int lastSelectedLevel) { return lastSelectedLevel > 5; }
    static void OnLevelGoalOpen() {}
};

}  // namespace DrelkGame
