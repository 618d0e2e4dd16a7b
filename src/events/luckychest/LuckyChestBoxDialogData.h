#pragma once
// The open record of the lucky chest (form 10153): the won hard level's position (1 or 2), which
// picks the chest's coins, and what runs when the chest closes.
#include <cstdint>
#include <functional>

namespace DrelkGame {

struct LuckyChestBoxDialogData {
    std::function<void()> closeAction;
    int32_t levelPosition = 0;
};

}  // namespace DrelkGame
