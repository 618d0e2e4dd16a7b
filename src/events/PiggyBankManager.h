#pragma once
// The piggy bank as the level screens ask it, in its small form until the event code exists: no
// piggy bank is held, so a won level fills nothing.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class PiggyBankManager : public Singleton<PiggyBankManager> {
  public:
    // Whether the player holds a piggy bank now.
    bool hasPiggyBank = false;
    int levelsAdded = 0;
    // What the bank holds now.
    int coins = 0;
    int diamonds = 0;

    void Init() {}
    bool HasPiggyBank() const { return hasPiggyBank; }
    // Adds this win to the piggy bank.
    void LevelSuccessAddProgress() { ++levelsAdded; }
};

}  // namespace DrelkGame
