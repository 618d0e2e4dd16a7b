#pragma once
// Start-up hook of this event: Init builds the lucky spin information once the event code exists; nothing to
// do yet.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class LuckySpinManager : public Singleton<LuckySpinManager> {
  public:
    void Init() {}
};

}  // namespace DrelkGame
