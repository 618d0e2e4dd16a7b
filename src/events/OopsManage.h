#pragma once
// The oops offer's memory of the last level reward, in its small form until the event code exists.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class OopsManage : public Singleton<OopsManage> {
  public:
    int rewardCount = 0;
    void SetOopsRewardCount(int count) { rewardCount = count; }
};

}  // namespace DrelkGame
