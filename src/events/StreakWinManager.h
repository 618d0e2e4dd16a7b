#pragma once
// The streak-win event as the level screens ask it, in its small form until the event code
// exists: it does not run, so it shows nothing in the tile game.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class StreakWinManager : public Singleton<StreakWinManager> {
  public:
    bool running = false;
    bool ShowInMatchGame() const { return running; }
    // The next streak step, and the next step that holds a reward box (-1: from the current streak).
    int nextLevel = 1;
    int nextBoxLevel = 1;  // design name
    int GetNextLevel() const { return nextLevel; }
    int GetNextBoxLevel(int /*fromStreak*/ = -1) const { return nextBoxLevel; }
    // Wins in a row while the event runs.
    int streakWinCount = 0;
    void AddStreakWinCount(int wins) {
        if (running) streakWinCount += wins;
    }
    void ResetStreakWinCount() { streakWinCount = 0; }
    // Opens the retry dialog that keeps the streak; the small form has none.
    bool CheckShowRetryDialog() const { return false; }
};

}  // namespace DrelkGame
