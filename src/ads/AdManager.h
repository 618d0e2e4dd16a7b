#pragma once
// The ad manager; its start hook has nothing to do.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class AdManager : public Singleton<AdManager> {
  public:
    void Init() {}
};

}  // namespace DrelkGame
