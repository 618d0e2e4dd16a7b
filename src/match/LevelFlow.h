#pragma once
// Starting a tile level and going back home: every screen that offers play hands a level start
// request to StartLevelWithGoalData, and every road out of a level ends in BackToMain. Also keeps
// a fail counter per level in the preferences.
#include <functional>
#include <string>

#include "match/dialogs/LevelGoalDialogData.h"

namespace DrelkGame {

class LevelFlow {
  public:
    static constexpr const char* kLevelFailTimesPrefix = "THREE_MATCH_LEVEL_FAIL_TIMES";
    // The tracking prompt's count of returns from a match to home.
    static constexpr const char* kGameToHomeCount = "CanydGameToHome";

    // Runs the request's play action at once when it has one; the level argument is not used.
    static void StartLevelWithGoalData(int level, const LevelGoalDialogData& data);
    // Leaves the tile game for the home scene through the scene transition. `hasFail` counts a
    // return from a failed level for the purchase guide.
    static void BackToMain(bool hasFail);

    // "THREE_MATCH_LEVEL_FAIL_TIMES_<level>"; pass the level the player selected, not the file.
    static std::string LevelFailTimesKey(int level);
    static void AddLevelFailTimes(int level);
    static int GetLevelFailTimes(int level);

    static void OnEnterNextLevel(int /*level*/) {}
    static bool IsNormalLookLevel(int /*level*/) { return false; }

    // The purchase guide's record of a return from a failed level; it lives with the shop, which
    // registers it at start-up. Unset, nothing is counted.
    static void SetBackFromFailedLevelRecorder(std::function<void()> recorder);
};

}  // namespace DrelkGame
