#pragma once
// The tile game's level flow, in the small form the screens around a level need until the tile
// game brings the rest: a level start request runs its play action at once, and the way back goes
// to the home scene.
#include "match/dialogs/LevelGoalDialogData.h"
#include "shell/constant/Constant.h"
#include "shell/transition/ISceneSwitcher.h"

namespace DrelkGame {

class LevelFlow {
  public:
    // Runs the request's play action when it has one; nothing else.
    static void StartLevelWithGoalData(int /*level*/, const LevelGoalDialogData& data) {
        if (data.playAction) data.playAction();
    }
    // Leaves the tile game for the home scene through a scene transition.
    static void BackToMain(bool /*hasFail*/) {
        if (ISceneSwitcher* switcher = ISceneSwitcher::Current())
            switcher->SwitchScene(Constant::Config::DressUpScene, true, true, false,
                                  Constant::Config::DozevScene, -1);
    }
};

}  // namespace DrelkGame
