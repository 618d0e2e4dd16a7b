#pragma once
// The new-player gift. Init restores its countdown once the shop code keeps one; there is none yet.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class NewPlayerGiftManager : public Singleton<NewPlayerGiftManager> {
  public:
    void Init() { m_Initialized = true; }
    bool IsInitialized() const { return m_Initialized; }

  private:
    bool m_Initialized = false;
};

}  // namespace DrelkGame
