#pragma once
// The names of the server's configuration groups, and the questions the task screens ask about
// purchase-locked task skins.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundations/singleton/LazySingleton.h"

namespace DrelkGame {

class ConfigGroupKeys : public LazySingleton<ConfigGroupKeys> {
    DRELK_LAZY_SINGLETON(ConfigGroupKeys)
    ConfigGroupKeys() = default;

  public:
    static constexpr const char* StoryTaskPropKey = "story_task_prop";
    static constexpr const char* BackGiftKey = "back_gift";
    static constexpr const char* GoldenSpecialKey = "golden_special";
    static constexpr const char* BlitzmaraCrushKey = "blitzmara_crush";
    static constexpr const char* LevelGiftKey = "level_gift";
    static constexpr const char* StoryGiftKey = "story_gift";
    static constexpr const char* CoinTaskKey = "coin_task";
    static constexpr const char* WeekendBonusKey = "weekend_bonus";
    static constexpr const char* SpecialGiftKey = "special_gift";
    static constexpr const char* DailyTaskKey = "daily_task";
    static constexpr const char* SignInKey = "sign_in";
    static constexpr const char* NewPlayerKey = "new_player";

    // The user record lists the skin as locked.
    static bool IsIAPLockedItem(int32_t itemID);
    static int32_t GetLockTaskDiamondCount(int32_t SkinId);
    static void RemoveIAPLockID(int32_t taskID);
    // The game fetches no configuration group: nothing happens and `success` is never called.
    static void RequestByKeys(const std::vector<std::string>& keyArr, const std::function<void()>& success);
};

}  // namespace DrelkGame
