/*
 * Draws the season button of the home page from the manager's values, once when it is enabled and
 * then about once a second while the entrance is unlocked. A tap opens the season screen with
 * source 1.
 */
#include "events/season/VelmoraSeasonEntry.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "events/EventUi.h"
#include "events/season/SeasonDialogData.h"
#include "events/season/VelmoraSeasonManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace EventUi;

void VelmoraSeasonEntry::Awake() {
    Engine::Ref<VelmoraSeasonEntry> self(this);
    OnClick(transform(), "", [self] {
        if (self) self->OnClickPassEntry();
    });
}

void VelmoraSeasonEntry::OnEnable() {
    // Enabling refreshes at once, so the timer starts again and the next refresh comes a full
    // second later.
    m_Timer = 0;
    if (VelmoraSeasonManager::Instance()->ShowEntrance()) RefreshBtn();
}

void VelmoraSeasonEntry::Update() {
    m_Timer += Engine::Time::unscaledDeltaTime();
    if (m_Timer < 1.0f) return;
    m_Timer = 0;
    if (VelmoraSeasonManager::Instance()->ShowEntrance()) RefreshBtn();
}

void VelmoraSeasonEntry::RefreshBtn() {
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    // The getters below do not load the season themselves; before Init they would give zeros.
    season.Init();
    const int total = season.TotalCrownInProgress();
    // The total is 0 when no reward row matches the grade, so the bar stays empty instead of
    // dividing by zero.
    SetFill(
        transform(), imgFillProgress,
        total == 0 ? 0.0f : static_cast<float>(season.CurrentCrownInProgress()) / static_cast<float>(total));
    SetText(transform(), txtCoundDown, season.CurrentCDFormat());
    SetShown(transform(), objRedDot, season.IsRedPoint());
}

void VelmoraSeasonEntry::OnClickPassEntry() {
    auto data = std::make_shared<VelmoraSeasonDialogData>();
    data->source = 1;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::VelmoraSeasonUI, std::any(data), true, false);
}

}  // namespace DrelkGame
