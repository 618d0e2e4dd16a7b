#pragma once
// The difficulty strategy of a level: its position in the difficulty pattern (0 normal, 1 hard,
// 2 and above super hard), the level mode of the test group, and the step budget granted for a
// step-limited level, remembered per level and level configuration version.
#include <functional>
#include <string>

#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class LevelStrategyManager : public MonoSingleton<LevelStrategyManager> {
  public:
    enum class LevelMode { Normal = 0, Hard = 1, Bonus = 2 };

    // The experiment group numbers of the level mode test (-1 none, 0 Ref, 1 Exp_1 ...).
    static constexpr int kGroupExp2 = 2;
    static constexpr const char* kStepsKeyPrefix = "shown_steps_in_level_";

    // What the strategy reads of the VIP club and the experiments, which sit above the tile game;
    // the start-up fills it. Unset, the player has no VIP and no test group.
    struct Services {
        std::function<bool()> hasOldVip;
        std::function<bool()> hasActiveGoldVip;
        std::function<int()> levelModeTestGroup;
    };
    static Services& Seam() {
        static Services services;
        return services;
    }

    bool WantsUpdates() const override { return false; }

    // The position field of the mapped level's file; 0 when there is no such file.
    int GetPosition(int mappingLevel) const;
    LevelMode GetLevelMode(int mappingLevel, bool useTestLevelMode) const;
    static int GetStrategyStepsOffset(int /*mapLevel*/) { return 0; }
    // The budget stored for the level under the current configuration version, or, the first
    // time, originSteps less the VIP reductions, never below 1, stored for next time.
    int GetRealSteps(int originSteps, int mapLevel, int level, int guideId) const;

    // "shown_steps_in_level_<version>_<level>".
    static std::string StepsKey(int configVersion, int level);
};

}  // namespace DrelkGame
