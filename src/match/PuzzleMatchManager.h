#pragma once
// The store of the player's level progress: the level played next, the win streak and the fail
// counters, kept in the engine's preferences (the static properties work without an instance),
// plus a few values of the running game on the one instance that survives scene loads.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

class PuzzleMatchManager : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kNextLevel = ILevelProgress::kNextLevel;
    static constexpr const char* kWinStreak = "LevelWinStreakCount";
    static constexpr const char* kCurrentLevelFailTime = "current_level_playtime";
    static constexpr const char* kFailTime = "Level_Fail_Time";
    static constexpr const char* kPassBonusCount = "pass_bonus_count";
    static constexpr const char* kNoRepeatMaxCrossLevel = "no_repeat_max_cross_level";
    static constexpr const char* kFirstOpenDate = "app_first_open_date";
    static constexpr const char* kUseBoosterCount = "use_booster_cnt";
    static constexpr const char* kLevelCurrentFailTimes = "Level_Current_Fail_Times";

    // design names
    // The level being played; many dialogs read it as the current level.
    int lastSelectedLevel = 1;
    // Consecutive restarts counted by the level goal dialog; 0 whenever CurrentLevel is set.
    int levelGoalRestartCnt = 0;
    bool launchStatus = true;
    bool unlockedNextLevel = false;

    static PuzzleMatchManager* instance() { return s_Instance.get(); }  // design name
    // The instance, made on a host object that survives scene loads when there is none.
    static PuzzleMatchManager* EnsureInstance();

    // "next_level"; 1 when missing.
    static int CurrentLevel() { return Engine::Preferences::GetInt(kNextLevel, 1); }
    // Values below 1 change nothing at all.
    static void SetCurrentLevel(int value) {
        if (value < 1) return;
        if (PuzzleMatchManager* i = instance()) i->levelGoalRestartCnt = 0;
        Engine::Preferences::SetInt(kNextLevel, value);
    }
    // The stored level minus 1, never below 0; 0 on a fresh install.
    static int MaxCrossLevel() {
        const int stored = Engine::Preferences::GetInt(kNextLevel, 0) - 1;
        return stored < 0 ? 0 : stored;
    }
    static int WinStreakCount() { return Engine::Preferences::GetInt(kWinStreak, 0); }
    static void SetWinStreakCount(int v) { Engine::Preferences::SetInt(kWinStreak, v); }
    static int CurrentLevelFailTime() { return Engine::Preferences::GetInt(kCurrentLevelFailTime, 0); }
    static void SetCurrentLevelFailTime(int v) { Engine::Preferences::SetInt(kCurrentLevelFailTime, v); }
    static int FailTime() { return Engine::Preferences::GetInt(kFailTime, 0); }
    static void SetFailTime(int v) { Engine::Preferences::SetInt(kFailTime, v); }
    static int PassBonusLevelCount() { return Engine::Preferences::GetInt(kPassBonusCount, 0); }
    static void SetPassBonusLevelCount(int v) { Engine::Preferences::SetInt(kPassBonusCount, v); }
    static int NoRepeatMaxCrossLevel() { return Engine::Preferences::GetInt(kNoRepeatMaxCrossLevel, 0); }
    static void SetNoRepeatMaxCrossLevel(int v) { Engine::Preferences::SetInt(kNoRepeatMaxCrossLevel, v); }
    static std::string FirstOpenDate() { return Engine::Preferences::GetString(kFirstOpenDate, ""); }
    // Keeps the first day only.
    static void SetFirstOpenDate(const std::string& v) {
        if (!Engine::Preferences::HasKey(kFirstOpenDate)) Engine::Preferences::SetString(kFirstOpenDate, v);
    }
    static int UseBoosterCount() { return Engine::Preferences::GetInt(kUseBoosterCount, 0); }
    static void SetUseBoosterCount(int v) { Engine::Preferences::SetInt(kUseBoosterCount, v); }
    static int HavePlayLevel8() { return Engine::Preferences::GetInt("played_level8", 0); }
    static void SetHavePlayLevel8(int v) { Engine::Preferences::SetInt("played_level8", v); }
    static int HavePlayLevel10() { return Engine::Preferences::GetInt("played_level10", 0); }
    static void SetHavePlayLevel10(int v) { Engine::Preferences::SetInt("played_level10", v); }
    static int HavePlayLevel13() { return Engine::Preferences::GetInt("HavePlayLevel13", 0); }
    static void SetHavePlayLevel13(int v) { Engine::Preferences::SetInt("HavePlayLevel13", v); }
    static int HaveShowDialogInLevel13() { return Engine::Preferences::GetInt("HaveShowDialogInLevel13", 0); }
    static void SetHaveShowDialogInLevel13(int v) {
        Engine::Preferences::SetInt("HaveShowDialogInLevel13", v);
    }

    // Adds `newTimes` to the fail count kept for the current level and returns the new count.
    static int GetLevelCurrentFailTimes(int newTimes);

    // A won level: the next level becomes current and the streak grows.
    static void RecordWin(int wonLevel);
    // A failed attempt: both fail counters grow and the streak ends.
    static void RecordFail();

    void InitLevelData() { lastSelectedLevel = Engine::Preferences::GetInt(kNextLevel, 1); }

    void Awake() override;
    void OnDestroy() override;

  private:
    static inline Engine::Ref<PuzzleMatchManager> s_Instance;
};

}  // namespace DrelkGame
