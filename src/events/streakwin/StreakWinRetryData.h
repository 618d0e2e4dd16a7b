#pragma once
// Open data of the streak win retry dialog (form 10194).
#include <functional>

namespace DrelkGame {

class StreakWinRetryData {
  public:
    // design names
    bool inMatchScene = false;
    std::function<void()> checkDone;
    int diamondCost = 0;
    int nextBoxLevel = 0;
};

}  // namespace DrelkGame
