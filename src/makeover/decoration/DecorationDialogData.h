/*
 * The structs reach a dialog as a std::shared_ptr inside a std::any, so an opener must wrap
 * exactly the type the dialog casts to.
 */
#pragma once
// The open data of the decoration task dialogs, filled by their openers.
#include <functional>

#include "makeover/tasks/DressUpTaskInfo.h"
#include "makeover/tasks/DressUpTypes.h"

namespace DrelkGame {

class DRTasks;

struct BookDinnerDialogData {
    std::function<void()> ConfirmBlock;
    DinnerProcessType dinnerProcessType = static_cast<DinnerProcessType>(0);
};

struct NailArtDlgData {
    std::function<void()> ConfirmBlock;
    DressUpTaskRef task;
};

struct PumpkinDialogData {
    std::function<void()> ConfirmBlock;
    std::function<void()> closeAction;
    DressUpTaskRef task;
};

struct SpecialTaskCommonDlgData {
    std::function<void()> ConfirmBlock;
    std::function<void()> closeAction;
    // Points at a table row that this struct does not own.
    const DRTasks* task = nullptr;
};

struct DifferClickTaskCommonDialogData {
    std::function<void()> ConfirmBlock;
    std::function<void()> closeAction;
    const DRTasks* task = nullptr;
    // Selects the scene's row and also forms part of the key that remembers the finger guide.
    int32_t SpineId = 0;
    bool SpineNeedShowFinger = true;
};

}  // namespace DrelkGame
