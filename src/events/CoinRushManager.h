#pragma once
// The coin rush as the level success screen asks it, in its small form until the event code
// exists: it does not run, so no coin rush dialog opens.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class CoinRushManager : public Singleton<CoinRushManager> {
  public:
    bool running = false;
    // The climb's current step, 1 to 7.
    int currentLevel = 1;
    bool ShowInMatchGame() const { return running; }
    // A win climbs one step while the climb runs; a loss starts it again.
    void AddLevel() {
        if (running && currentLevel < 7) ++currentLevel;
    }
    void ClearLevel() { currentLevel = 1; }
    // Opens the coin rush dialog in its fail mode when it applies; the small form has none.
    bool CheckFailShowDialog() const { return false; }
    // Opens the coin rush dialog for this win when it applies; whether it opened.
    bool CheckShowDialog(bool /*fromLevelSuccess*/) const { return running; }
};

}  // namespace DrelkGame
