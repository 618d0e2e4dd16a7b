/*
 * Runs the host's stored action for the tapped button and then closes the form; OnOpen stores the
 * actions that both click handlers read.
 */
#include "events/consecutive/ConsecutiveSucsDetailDialog.h"

#include "themes/ThemeUi.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void ConsecutiveSucsDetailDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<ConsecutiveSucsDetailDialog> self(this);
    ThemeUi::OnClick(transform(), "Panel/PlayButton", [self] {
        if (self) self->OnPlayBtnClick();
    });
    ThemeUi::OnClick(transform(), "Panel/CloseButton", [self] {
        if (self) self->OnCloseButtonClick();
    });
}

void ConsecutiveSucsDetailDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The pointer form of any_cast gives null when the data holds another type; both actions are
    // then empty and the buttons just close.
    const auto* params = std::any_cast<ConsecutiveSuccessDetailParams>(&userData);
    m_Params = params ? *params : ConsecutiveSuccessDetailParams{};
    GameEventTracker::TrackWinStreakDetail();
}

void ConsecutiveSucsDetailDialog::OnPlayBtnClick() {
    // The local copy stays callable even if the action replaces m_Params by reopening this form.
    auto play = m_Params.playAction;
    if (play) play();
    Close(true);
    GameEventTracker::TrackWinStreakPlay();
}

void ConsecutiveSucsDetailDialog::OnCloseButtonClick() {
    auto close = m_Params.closeAction;
    if (close) close();
    Close(true);
}

}  // namespace DrelkGame
