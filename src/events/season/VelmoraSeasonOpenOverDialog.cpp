/*
 * Shows one dialog in two guises, a season's start or its end, and a small rules page beside it.
 * Opening copies the caller's data, fills the texts and the picture for the season's look, and
 * starts a half-second wait before the start guide may appear. Both buttons go through Finish,
 * which closes the form and then hands the caller 1 for play or 0 for close.
 */
#include "events/season/VelmoraSeasonOpenOverDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "events/EventUi.h"
#include "events/season/VelmoraSeasonManager.h"
#include "guides/NewPlayerGuideUI.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

using namespace EventUi;

namespace {
using Step = UserModel::NewPlayerGuideStep;

bool StartGuidePending() {
    auto user = ProxyManager::userProxy();
    return user && user->CheckNewUserGuideStatus(Step::VelmoraSeasonStart, Step::Dimen4, Step::Dimen5);
}
}  // namespace

void VelmoraSeasonOpenOverDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<VelmoraSeasonOpenOverDialog> self(this);
    OnClick(transform(), "Panel/BtnPlay", [self] {
        if (self) self->OnClickPlay();
    });
    OnClick(transform(), "Panel/BtnClose", [self] {
        if (self) self->OnClickClose();
    });
    SetText(transform(), "Panel/Ribbon/Title", Localized("30471"));
}

void VelmoraSeasonOpenOverDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // The payload may be a shared pointer or a plain value. The pointer form of any_cast gives
    // null on a mismatch instead of throwing, so a wrong type or an empty pointer ends in default
    // data.
    if (const auto* shared = std::any_cast<std::shared_ptr<Data>>(&userData); shared && *shared)
        m_Data = **shared;
    else if (const auto* given = std::any_cast<Data>(&userData))
        m_Data = *given;
    else
        m_Data = Data{};
    m_CloseResult = 0;
    VelmoraSeasonManager& season = *VelmoraSeasonManager::Instance();
    const std::string n = std::to_string(season.CurrentLook());
    Engine::Transform* t = transform();
    if (m_Data.isOpen) {
        SetText(t, txtBtn, Localized("30179"));
        SetText(t, txtCountDown, season.CurrentCDFormat());
        SetText(t, txtDescInfo, Localized("30254"));
        SetSprite(t, imgMainBg, "atlas/FantasyPass:ui_Pass_tangchuangtu_kaishi" + n);
    } else {
        SetText(t, txtBtn, Localized("30190"));
        SetText(t, txtCountDown, Localized("36024"));
        SetText(t, txtDescInfo, Localized("30258"));
        SetSprite(t, imgMainBg, "atlas/FantasyPass:ui_Pass_tangchuangtu_jieshu" + n);
    }
    SetShown(t, objClosedTips, !m_Data.isOpen);
    // The guide timer: a later open or the close makes a waiting one void.
    const int timer = ++m_GuideTimer;
    Engine::Ref<VelmoraSeasonOpenOverDialog> self(this);
    StartCoroutine(DelayAction(0.5f, [self, timer] {
        // The count tells openings apart: the first open waits with 1, closing makes it 2 and
        // reopening 3, so the first wait finds 3 and does nothing.
        if (!self || self->m_GuideTimer != timer || !self->gameObject()->activeInHierarchy()) return;
        if (StartGuidePending())
            NewPlayerGuideUI::ShowFantasyPassStartGuide(UIFormType::VelmoraSeasonOpenOverDialog);
    }));
}

void VelmoraSeasonOpenOverDialog::OnClose(bool isShutdown, const std::any& userData) {
    ++m_GuideTimer;
    BaseDialog::OnClose(isShutdown, userData);
}

void VelmoraSeasonOpenOverDialog::Finish(int result) {
    m_CloseResult = result;
    // The action is moved out and the member cleared before closing, so a second tap finds none to
    // run and the call no longer depends on m_Data. It runs after Close, with this form already
    // told to go.
    auto action = std::move(m_Data.closeAction);
    m_Data.closeAction = nullptr;
    Close(true);
    if (action) action(result);
}

void VelmoraSeasonOpenOverDialog::OnClickPlay() {
    NewPlayerGuideUI::CloseGuide(Step::VelmoraSeasonStart, Step::Dimen4, Step::Dimen5, false);
    Finish(1);
}

void VelmoraSeasonOpenOverDialog::OnClickClose() {
    Finish(0);
}

void VelmoraSeasonQuestionDialog::Awake() {
    BaseDialog::Awake();
    SetText(transform(), "Panel/Ribbon/Title", Localized("30485"));
    SetText(transform(), "Panel/Desc", Localized("30486"));
    Engine::Ref<VelmoraSeasonQuestionDialog> self(this);
    OnClick(transform(), "Mask", [self] {
        if (self) self->Close(true);
    });
}

}  // namespace DrelkGame
