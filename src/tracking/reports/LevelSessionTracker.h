#pragma once
// The level being played and the diamonds paid in it, which the tile game fills, and the report
// of its result ("level_record") when it is won or lost.
#include <cstdint>

namespace DrelkGame {

class LevelSessionTracker {
  public:
    static constexpr int32_t kWin = 1, kLoss = 2;
    static constexpr const char* kFirstOpenKey = "IS_FIRST_OPEN_DOZEV_GAME";

    // design names
    static inline int32_t level = 0;
    static inline int32_t diamondCost = 0;
    static inline bool firstOpenHandled = false;

    // A level load: this level, nothing paid yet.
    static void StartLevel(int32_t levelId) {
        level = levelId;
        diamondCost = 0;
    }
    // 1 a win; any other value a loss (whose fail count the tile game has raised already).
    static void RecordLevelResult(int32_t status);
    static void SetFirstOpen(bool value);

    // A new process (tests).
    static void ResetState() {
        level = 0;
        diamondCost = 0;
        firstOpenHandled = false;
    }
};

}  // namespace DrelkGame
