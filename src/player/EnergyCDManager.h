#pragma once
// The lives countdown as far as start-up needs it: restoring the countdown (nothing to restore
// until the lives code keeps one) and settling a tile level that was started and never finished,
// which costs one life.
#include <algorithm>

#include "foundations/singleton/Singleton.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

class EnergyCDManager : public Singleton<EnergyCDManager> {
public:
    void CheckCountDownData() {}

    void CheckThreeMatchGameFail() {
        auto user = ProxyManager::userProxy();
        if (!user || !user->Model().ReadyToMinusLive) return;
        user->Model().LiveCount = std::max(0, user->Model().LiveCount - 1);
        user->Model().ReadyToMinusLive = false;
        user->Save();
    }
};

}  // namespace DrelkGame
