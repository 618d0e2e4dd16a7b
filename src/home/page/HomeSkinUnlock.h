#pragma once
// A look locked behind a price: confirming it opens its unlock (diamonds or an ad) in place of
// wearing it; once unlocked, the confirmation runs again and the look is worn.
#include <functional>

namespace DrelkGame {

class DRSkins;

class HomeSkinUnlock {
  public:
    // True when the look is locked and its unlock opened; `confirmAgain` runs once it is unlocked,
    // told whether diamonds paid for it (else an ad).
    static bool OpenIfLocked(const DRSkins& skin, std::function<void(bool isDiamond)> confirmAgain);
};

}  // namespace DrelkGame
