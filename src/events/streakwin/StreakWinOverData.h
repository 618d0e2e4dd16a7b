#pragma once
// Open data of the streak win over dialog (form 10187).
#include <functional>

namespace DrelkGame {

class StreakWinOverData {
  public:
    // design names
    int maxLevel = 0;
    std::function<void()> closeAction;
};

}  // namespace DrelkGame
