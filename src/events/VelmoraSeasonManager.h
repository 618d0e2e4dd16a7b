#pragma once
// The season pass as the level success screen asks it, in its small form until the event code
// exists: no season runs, so no crowns are won.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class VelmoraSeasonManager : public Singleton<VelmoraSeasonManager> {
  public:
    // Whether a season runs.
    bool running = false;
    int levelsWon = 0;

    bool CouldGetCrownOnLevelSuccess() const { return running; }
    void OnLevelSucceed() { ++levelsWon; }
};

}  // namespace DrelkGame
