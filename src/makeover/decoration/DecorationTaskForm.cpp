/*
 * Keeps late callbacks and repeated closes from disturbing a dialog. BeginOpening raises a
 * counter, and actions wrapped by InThisOpening compare it with the number they captured.
 */
#include "makeover/decoration/DecorationTaskForm.h"

#include <utility>

#include "foundations/sound/SoundExtension.h"
#include "framework/core/Components.h"
#include "framework/sound/SoundComponent.h"
#include "makeover/decoration/DecorationTaskFeedback.h"
#include "player/tables/DRTasks.h"
#include "shell/ui/FormDelay.h"

namespace DrelkGame {

std::function<void()> DecorationTaskForm::InThisOpening(std::function<void()> action) {
    return [this, opening = m_Opening, action = std::move(action)] {
        // An action wrapped during opening 3 does nothing once the counter is 4.
        if (opening == m_Opening && action) action();
    };
}

void DecorationTaskForm::AfterSeconds(float seconds, std::function<void()> action) {
    StartCoroutine(FormDelay::DelaySeconds(this, seconds, InThisOpening(std::move(action))));
}

void DecorationTaskForm::EndTask(const DRTasks* task, std::function<void()> close,
                                 std::function<void()> closeAction) {
    // With bubbles to show, the close waits for the last one and closeAction below runs first;
    // without any, the close comes first.
    if (task)
        DecorationTaskFeedback::Show(*task, InThisOpening(close));
    else if (close)
        close();
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::StopSound(*sound);
    if (closeAction) closeAction();
}

void DecorationTaskForm::CloseOnce(const std::function<void()>& hide, std::function<void()> confirm) {
    if (m_Closed) return;
    // Set before anything runs, so a call that comes back in from the callbacks returns at once.
    m_Closed = true;
    if (hide) hide();
    Close(true);
    if (confirm) confirm();
}

}  // namespace DrelkGame
