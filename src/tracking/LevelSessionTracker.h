#pragma once
// What the player spent within the level being played, for the level's tracking: the count starts
// at 0 with every level start. The attempt's result goes out with the level, its fail count and
// the diamonds spent.
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

class LevelSessionTracker {
  public:
    static constexpr int kWin = 1, kLoss = 2;

    static void StartLevel() { s_DiamondSpent = 0; }
    static void AddDiamondSpent(int diamonds) { s_DiamondSpent += diamonds; }
    static int DiamondSpent() { return s_DiamondSpent; }
    static void SetLevel(int level, int failCount) { s_Level = level, s_FailCount = failCount; }

    // 1 a win, 2 a loss.
    static void RecordLevelResult(int status) {
        GameEventTracker::Track("level_result", {{"status", status},
                                                 {"level", s_Level},
                                                 {"fail_count", s_FailCount},
                                                 {"cost_diamond", s_DiamondSpent}});
    }

  private:
    static inline int s_DiamondSpent = 0;
    static inline int s_Level = 0;
    static inline int s_FailCount = 0;
};

}  // namespace DrelkGame
