#pragma once
// The streak-win event as the level screens ask it, in its small form until the event code
// exists: it does not run, so it shows nothing in the tile game.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class StreakWinManager : public Singleton<StreakWinManager> {
  public:
    bool running = false;
    bool ShowInMatchGame() const { return running; }
};

}  // namespace DrelkGame
