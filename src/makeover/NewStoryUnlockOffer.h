#pragma once
// The dress-up manager's delayed unlock offer: a locked task with a diamond price is sold through
// the buy-new-story dialog, its texts and picture from the task row. No flow of the game starts
// the offer yet; the task list that would is the dress-up scenes' own.
#include <functional>

#include "story/dialogs/NewStoryData.h"

namespace DrelkGame {

class DRTasks;

class NewStoryUnlockOffer {
  public:
    // Whether the task has a price to offer it for.
    static bool Offers(const DRTasks& task);
    // The dialog's data; `unlocked` runs once the task is paid for (it takes the task off the
    // current list and moves the story on).
    static NewStoryData DataOf(const DRTasks& task, std::function<void()> unlocked);
    // Opens the dialog after `delay` seconds of game time when the task offers it; false when not.
    static bool Show(const DRTasks& task, float delay, std::function<void()> unlocked);
};

}  // namespace DrelkGame
