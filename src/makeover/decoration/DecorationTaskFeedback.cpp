/*
 * Turns the feedback texts of a task row into bubbles shown one after another. Show links them
 * through their close callbacks, then starts the first; closing the last one runs the caller's
 * end.
 */
#include "makeover/decoration/DecorationTaskFeedback.h"

#include <string>

#include "engine/log/Log.h"
#include "makeover/decoration/DecorationCollectionCells.h"
#include "makeover/decoration/DecorationSkin.h"
#include "player/tables/DRTasks.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

std::vector<TaskFeedbackData> DecorationTaskFeedback::Lines(const DRTasks& task) {
    std::vector<TaskFeedbackData> lines;
    const std::string icon =
        DecorationSkin::IsNone(task.FeedBackIcon()) ? std::string() : task.FeedBackIcon();
    for (int32_t i = 0; i < task.TaskFeedBackCount(); ++i) {
        const std::string& text = task.GetTaskFeedBackAt(i);
        if (text == DecorationSkin::kNone || text.empty()) continue;
        // The id list may be shorter than the text list: with three texts and two ids, the third
        // text gets -1.
        const int32_t localId = i < task.TaskFeedBackLocalIDCount() ? task.GetTaskFeedBackLocalIDAt(i) : -1;
        TaskFeedbackData line;
        line.text = DecorationText(localId, text);
        line.SpriteName = icon;
        lines.push_back(std::move(line));
    }
    return lines;
}

void DecorationTaskFeedback::Show(const DRTasks& task, std::function<void()> end) {
    std::vector<TaskFeedbackData> lines = Lines(task);
    if (lines.empty() || UIExtension::UITesting()) {
        if (end) end();
        return;
    }
    // Each bubble opens the next when it is dismissed; the last carries the end.
    std::function<void()> next = std::move(end);
    // Built from the back: for lines A and B, B takes the end and becomes the next step, then A
    // takes the opening of B, and the final step opens A.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        line->closeBlock = std::move(next);
        next = [data = *line]() mutable {
            // Copied before the data is moved into the form's argument, because the failure branch
            // below still needs it. The move also means a step can run only once.
            auto onward = data.closeBlock;
            if (!UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::TaskFeedBack,
                                         std::any(std::move(data)), true, false)) {
                // A bubble that cannot show must not keep the dialog from its end.
                Engine::Log::Error(
                    "DecorationTaskFeedback: the feedback form did not open; the task goes on");
                if (onward) onward();
            }
        };
    }
    next();
}

}  // namespace DrelkGame
