/*
 * Draws the win count as text, slider and gift picture, either at once or with a one-second slide.
 * Both ways read the count from ConsecutiveWinManager and cap it at targetCount, and both report
 * through the completion callback. The animated way also keeps the count it last ran to in the
 * preferences, which is where its next run starts. Awake has to find the widgets first, since a
 * widget that is still null is skipped without a message.
 */
#include "events/consecutive/SuccessProgress.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/consecutive/ConsecutiveSucsDetailDialog.h"
#include "events/consecutive/ConsecutiveWinManager.h"
#include "shell/ui/UIExtension.h"
#include "themes/ThemeUi.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

void SuccessProgress::Awake() {
    Engine::Transform* t = transform();
    ProgressText = ThemeUi::Get<Engine::Text>(t, "ProgressText");
    progressSlider = ThemeUi::Get<Engine::Slider>(t, "Slider");
    GiftIcon = ThemeUi::Get<Engine::Image>(t, "GiftIcon");
    SwitchStateParticle = ThemeUi::Find(t, "SwitchStateParticle");
    Engine::Ref<SuccessProgress> self(this);
    // playAction is read at the tap, not here, so the host may set it after Awake.
    ThemeUi::OnClick(t, "Area", [self] {
        if (self) OpenDetail(self->playAction);
    });
}

int SuccessProgress::LastShownProgress() {
    return Engine::Preferences::GetInt(ConsecutiveWinManager::kLastShownKey, 0);
}

void SuccessProgress::OpenDetail(std::function<void()> playAction) {
    // closeAction stays empty, so the dialog's close button does nothing beyond closing it.
    ConsecutiveSuccessDetailParams params;
    params.playAction = std::move(playAction);
    UIExtension::OpenUIForm(UIExtension::UI(), ConsecutiveSucsDetailDialog::FormId, params, false, false);
}

void SuccessProgress::RefreshUI(bool Animation, Completion completion) {
    if (Animation)
        UpdateProgress(std::move(completion));
    else
        UpdateProgressWithoutAnimation(std::move(completion));
}

void SuccessProgress::Show(int count) {
    if (ProgressText) ProgressText->SetText(std::to_string(count) + "/" + std::to_string(targetCount));
    if (GiftIcon)
        ThemeUi::SetSprite(GiftIcon, ConsecutiveWinManager::Instance().GetGiftSprite(count),
                           ConsecutiveWinManager::GiftSpriteName(count));
}

// Leaves the saved last-shown count alone, so a later animated refresh still starts from where the
// previous animation ended. The completion runs before this method returns, with animated false.
void SuccessProgress::UpdateProgressWithoutAnimation(Completion completion) {
    const int shown = std::min(ConsecutiveWinManager::Instance().GetSuccessCount(), targetCount);
    if (progressSlider) progressSlider->SetValue(static_cast<float>(shown) / static_cast<float>(targetCount));
    Show(shown);
    ShowSwitchParticle(false);
    if (completion) completion(shown == targetCount, false);
    TrackStage(shown);
}

void SuccessProgress::UpdateProgress(Completion completion) {
    const int progress = std::min(ConsecutiveWinManager::Instance().GetSuccessCount(), targetCount);
    int last = LastShownProgress();
    // Compared before the restart below changes last. With 3 shown and a new count of 1, last
    // becomes 0 and the bar fills from 0 to 1/3. With 2 shown and a new count of 0, there is no
    // restart and the bar runs down from 2/3.
    const bool needProgress = progress != last;
    // A full bar starts over from empty.
    if (last == targetCount && last > progress) {
        last = 0;
        Engine::Preferences::SetInt(ConsecutiveWinManager::kLastShownKey, 0);
        Engine::Preferences::Save();
    }
    if (progressSlider) progressSlider->SetValue(static_cast<float>(last) / static_cast<float>(targetCount));
    Show(last);
    // An unchanged count reports its completion at once and sends no stage event, so repeated
    // refreshes don't track the same stage again.
    if (!needProgress) {
        if (completion) completion(progress == targetCount, false);
        return;
    }
    // Ends the earlier fill first, so two tweens don't drive the same slider.
    m_Fill.Kill(false);
    Engine::Ref<SuccessProgress> self(this);
    Engine::Slider* slider = progressSlider;
    Engine::Ref<Engine::Slider> sliderRef(slider);
    m_Fill = Engine::Tween::To([sliderRef] { return sliderRef ? sliderRef->value() : 0.0f; },
                               [sliderRef](float v) {
                                   if (sliderRef) sliderRef->SetValue(v);
                               },
                               static_cast<float>(progress) / static_cast<float>(targetCount), 1.0f)
                 .SetTarget(self.get())
                 .OnComplete([self, progress, completion] {
                     if (!self) return;
                     // Text and picture keep the old count while the bar moves and change only
                     // when it arrives; the particle then shows for one second.
                     self->Show(progress);
                     if (completion) completion(progress == self->targetCount, true);
                     self->ShowSwitchParticle(true);
                     self->Invoke(
                         [self] {
                             if (self) self->ShowSwitchParticle(false);
                         },
                         1.0f);
                 });
    TrackStage(progress);
    // Saved as the fill starts, not when it ends, so a fill that is cut short isn't replayed by
    // the next refresh.
    Engine::Preferences::SetInt(ConsecutiveWinManager::kLastShownKey, progress);
    Engine::Preferences::Save();
}

void SuccessProgress::ShowSwitchParticle(bool show) {
    if (SwitchStateParticle) SwitchStateParticle->SetActive(show);
}

// A count of 0 or less sends nothing, and anything above 2 counts as "stage3".
void SuccessProgress::TrackStage(int progressCount) {
    if (progressCount == 1)
        GameEventTracker::TrackSuccessProgressStage("stage1");
    else if (progressCount == 2)
        GameEventTracker::TrackSuccessProgressStage("stage2");
    else if (progressCount > 2)
        GameEventTracker::TrackSuccessProgressStage("stage3");
}

}  // namespace DrelkGame
