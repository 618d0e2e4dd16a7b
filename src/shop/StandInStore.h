#pragma once
// The store until the purchases code exists: a purchase through IAPManager::BuyProductID completes
// at once (the shop row of the product grants its rewards, then both callbacks run) or fails, as
// the driver's "store" command sets. "store kill" completes and then kills the game right after
// the grant callback, without closing the save, as a crash there would.
#include <string>

namespace DrelkGame {

class StandInStore {
  public:
    enum class Outcome { Complete, Fail, KillAfterGrant };

    static void Install();
    static void SetOutcome(Outcome outcome);
    static Outcome GetOutcome();
    // "store complete|fail|kill" and "store" (the outcome); false for other commands.
    static bool HandleDebug(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
