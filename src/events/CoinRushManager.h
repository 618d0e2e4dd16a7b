#pragma once
// The coin rush as the level success screen asks it, in its small form until the event code
// exists: it does not run, so no coin rush dialog opens.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class CoinRushManager : public Singleton<CoinRushManager> {
  public:
    bool running = false;
    // Opens the coin rush dialog for this win when it applies; whether it opened.
    bool CheckShowDialog(bool /*fromLevelSuccess*/) const { return running; }
};

}  // namespace DrelkGame
