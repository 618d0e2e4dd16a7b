#pragma once
// The purchase manager. Its set-up in the background belongs to the purchases code; nothing to do yet.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class IAPManager : public Singleton<IAPManager> {
  public:
    void Initialize() {}
};

}  // namespace DrelkGame
