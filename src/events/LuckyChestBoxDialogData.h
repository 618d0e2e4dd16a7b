#pragma once
// The open record of the lucky chest (form 10153): how many chests a won hard level gives (its
// position, 1 or 2) and what runs when the chest closes.
#include <functional>

namespace DrelkGame {

struct LuckyChestBoxDialogData {
    int count = 0;
    std::function<void()> closeAction;
};

}  // namespace DrelkGame
