/*
 * Works out how hard a level is to be played, from its file, the experiment group and the player's
 * VIP state. The VIP and group answers come through the functions in Seam(), each checked before
 * it is called. Only the step budget is written back: the first GetRealSteps for a level fixes it
 * in the preferences and later calls read it from there.
 */
#include "match/LevelStrategyManager.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "match/core/FileUtils.h"
#include "match/levels/LevelConfigManager.h"
#include "match/levels/LevelPositionInfo.h"
#include "player/proxy/MatchGameProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

bool Ask(const std::function<bool()>& f) {
    return f && f();
}

}  // namespace

// Version 3 and level 40 give "shown_steps_in_level_3_40", so a new configuration version starts
// with a fresh budget.
std::string LevelStrategyManager::StepsKey(int configVersion, int level) {
    return std::string(kStepsKeyPrefix) + std::to_string(configVersion) + "_" + std::to_string(level);
}

int LevelStrategyManager::GetPosition(int mappingLevel) const {
    auto info = MatchGame::Core::FileUtils::LoadJsonFile<LevelPositionInfo>(LevelConfigManager::LevelFolder +
                                                                            std::to_string(mappingLevel));
    return info ? info->position : 0;
}

LevelStrategyManager::LevelMode LevelStrategyManager::GetLevelMode(int /*mappingLevel*/,
                                                                   bool useTestLevelMode) const {
    auto proxy = ProxyManager::threeMatchProxy();
    // Hard needs a proxy with data, useTestLevelMode and group 2 together; Bonus is not returned
    // from here.
    if (!proxy || !proxy->Data().has_value()) return LevelMode::Normal;
    if (!useTestLevelMode) return LevelMode::Normal;
    const auto& group = Seam().levelModeTestGroup;
    return group && group() == kGroupExp2 ? LevelMode::Hard : LevelMode::Normal;
}

int LevelStrategyManager::GetRealSteps(int originSteps, int /*mapLevel*/, int level, int /*guideId*/) const {
    const std::string key = StepsKey(LevelConfigManager::LevelVersion(), level);
    const int stored = Engine::Preferences::GetInt(key, 0);
    // Stored budgets are at least 1, so 0 means none yet. Once stored, changes to originSteps or
    // VIP state no longer count.
    if (stored >= 1) return stored;
    int steps = originSteps;
    // Both reductions can apply: 20 steps become 15, while 4 become -1 and are then raised to 1.
    if (Ask(Seam().hasOldVip)) steps -= 3;
    if (Ask(Seam().hasActiveGoldVip)) steps -= 2;
    // A level always grants at least one step: a budget of none (or less) would end it unplayed.
    steps = std::max(steps, 1);
    Engine::Preferences::SetInt(key, steps);
    return steps;
}

}  // namespace DrelkGame
