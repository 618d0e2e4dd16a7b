#pragma once
// The tile game's level flow, in the small form the screens that offer play need until the tile
// game brings the rest: a level start request runs its play action at once.
#include "match/dialogs/LevelGoalDialogData.h"

namespace DrelkGame {

class LevelFlow {
  public:
    // Runs the request's play action when it has one; nothing else.
    static void StartLevelWithGoalData(int /*level*/, const LevelGoalDialogData& data) {
        if (data.playAction) data.playAction();
    }
};

}  // namespace DrelkGame
