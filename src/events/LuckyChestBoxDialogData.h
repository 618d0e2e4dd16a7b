#pragma once
// The open data of the lucky chest dialog (form 10153): how many chests, and what runs when it
// closes.
#include <functional>

namespace DrelkGame {

class LuckyChestBoxDialogData {
  public:
    int count = 0;
    std::function<void()> closeAction;
};

}  // namespace DrelkGame
