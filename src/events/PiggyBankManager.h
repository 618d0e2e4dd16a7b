#pragma once
// Start-up hook of this event: Init loads or creates the piggy bank record once the event code exists;
// nothing to do yet.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class PiggyBankManager : public Singleton<PiggyBankManager> {
  public:
    void Init() {}
};

}  // namespace DrelkGame
