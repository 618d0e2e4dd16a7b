#pragma once
// Optional data of the new version dialog's store button.
#include <functional>

namespace DrelkGame {

struct NewVersionDialogData {
    // Run when the player takes the store button; may be empty.
    std::function<void()> OnClickStartBtn;  // design name
};

}  // namespace DrelkGame
