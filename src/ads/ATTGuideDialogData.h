#pragma once
// The open data of the tracking guide (form 10057).
#include <functional>

namespace DrelkGame {

struct ATTGuideDialogData {
    std::function<void()> OnClickStartBtn;  // design name
    std::function<void()> OnCloseAction;    // design name
};

}  // namespace DrelkGame
