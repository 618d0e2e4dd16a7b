/*
 * Builds the buy dialog's data from a task row and opens the dialog after a delay, provided the
 * task has a price.
 */
#include "makeover/NewStoryUnlockOffer.h"

#include "engine/time/Timer.h"
#include "player/tables/DRTasks.h"
#include "shell/ui/UIExtension.h"
#include "story/dialogs/BuyNewStoryDialog.h"

namespace DrelkGame {

bool NewStoryUnlockOffer::Offers(const DRTasks& task) {
    return task.UnlockTaskDiamondBig() > 0 || task.UnlockTaskDiamondSmall() > 0;
}

NewStoryData NewStoryUnlockOffer::DataOf(const DRTasks& task, std::function<void()> unlocked) {
    NewStoryData data;
    data.Id = task.Id();
    data.Title = task.UnlockTaskTitle();
    data.Content = task.UnlockTaskContent();
    data.BgName = task.UnlockTaskSpriteName();
    data.DiamondCount = task.UnlockTaskDiamondBig();
    data.UnlockSuccess = std::move(unlocked);
    return data;
}

bool NewStoryUnlockOffer::Show(const DRTasks& task, float delay, std::function<void()> unlocked) {
    // A task with both prices at 0 is refused, and `unlocked` is then dropped without being
    // called.
    if (!Offers(task)) return false;
    NewStoryData data = DataOf(task, std::move(unlocked));
    // The timer holds its own copy of the data, so neither the task row nor the caller has to
    // outlive the delay.
    Engine::Timer::Start(delay, [data] {
        UIExtension::OpenUIForm(UIExtension::UI(), BuyNewStoryDialog::FormId, data, true, false);
    });
    return true;
}

}  // namespace DrelkGame
