#pragma once
// Open data of the streak win dialog (form 10184).
#include <functional>

namespace DrelkGame {

class StreakWinDialogData {
  public:
    std::function<void()> closeAction;  // design name
};

}  // namespace DrelkGame
