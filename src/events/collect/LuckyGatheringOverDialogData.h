#pragma once
// The open record of the lucky gathering's over dialog (form 10181): what runs once it has closed,
// however it closed.
#include <functional>

namespace DrelkGame {

struct LuckyGatheringOverDialogData {
    std::function<void()> closeAction;
};

}  // namespace DrelkGame
