#pragma once
// What opens the book dinner dialog: the step whose choices it lists and what runs once it has
// closed itself after the player confirmed. Openers hand it over as a shared pointer.
#include <functional>

#include "makeover/tasks/DressUpTypes.h"

namespace DrelkGame {

struct BookDinnerDialogData {
    std::function<void()> ConfirmBlock;                                       // design name
    DinnerProcessType dinnerProcessType = static_cast<DinnerProcessType>(0);  // design name
};

}  // namespace DrelkGame
