#pragma once
// The open data of the task dialog (form 10102), which the new-story dialogs lead to.
#include <string>

namespace DrelkGame {

class TaskDlgData {
  public:
    // Where the dialog was opened from.
    std::string source;
    // The dialog unlocks the new story by itself when it opens.
    bool AutoUnLockNewStory = false;  // design name
};

}  // namespace DrelkGame
