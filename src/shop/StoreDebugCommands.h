#pragma once
// The driver's store commands, for the store on this computer:
//   "store"                          the open orders, the ledger and the kill point (JSON)
//   "store complete|fail|cancel"     every purchase ends so from now on
//   "store outcome <product> <kind>" one product's outcome (complete, cancel, fail, pending,
//                                    duplicate; "default" drops it)
//   "store replay <order>|last"      an order delivered in this run handed over again
//   "store forge <product>"          a payment with a receipt the store never signed
//   "store killpoint stored|granted|saved|none"  where the next grant kills the game (no close);
//   "store kill"                     the same as "store killpoint saved"
//   "shop buy <shop id>"             buys a shop row as its cell would
// and the gift commands (GiftDebugCommands).
#include <string>

namespace DrelkGame {

class StoreDebugCommands {
  public:
    // False for commands that are not the store's.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
