#pragma once
// The feedback bubbles that follow a decoration task: one form a line of the task row, one after
// another. With no line, or while the UI is tested automatically, the end runs at once.
#include <functional>
#include <vector>

#include "player/model/TaskFeedbackData.h"

namespace DrelkGame {

class DRTasks;

class DecorationTaskFeedback {
  public:
    static constexpr int kSoundPick = 2005;
    static constexpr int kSoundConfirm = 2004;

    static std::vector<TaskFeedbackData> Lines(const DRTasks& task);
    // Shows the bubbles; `end` (may be empty) runs when the last is dismissed, or at once.
    static void Show(const DRTasks& task, std::function<void()> end);
};

}  // namespace DrelkGame
