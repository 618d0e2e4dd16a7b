#pragma once
// The lucky spin as the other screens ask it, in its small form until the event code exists: it
// never wants to open by itself.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class LuckySpinManager : public Singleton<LuckySpinManager> {
  public:
    bool AutoShowSpinDialogWhenToHome = false;  // design name

    void Init() {}
    bool NeedAutoOpen() const { return false; }
};

}  // namespace DrelkGame
