/*
 * Runs a guide dialog with three buttons: it builds its own panel when the template has none,
 * binds the buttons by path, and reports the opening and the clicks to the tracker. The user data
 * given on opening stays in `data` until the dialog closes, and its closeAction then runs at most
 * once.
 */
#include "ads/InterAdGuideDialog.h"

#include "ads/AdDialogBuild.h"
#include "ads/AdDialogText.h"
#include "engine/core/Transform.h"
#include "player/proxy/InterAdProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

using namespace UiBuild;

void InterAdGuideDialog::Awake() {
    BaseDialog::Awake();
    // Build has to come before the binds, which look the buttons up by the paths it creates.
    if (!transform()->Find("Panel")) Build();
    Engine::Ref<InterAdGuideDialog> self(this);
    AdDialogBuild::Bind(transform(), "Panel/BtnNoAds", "InterAdGuideDialog", [self] {
        if (self) self->OnNoAdsClick();
    });
    AdDialogBuild::Bind(transform(), "Panel/BtnSupport", "InterAdGuideDialog", [self] {
        if (self) self->OnSupportClick();
    });
    AdDialogBuild::Bind(transform(), "Panel/BtnClose", "InterAdGuideDialog", [self] {
        if (self) self->OnCloseClick();
    });
}

void InterAdGuideDialog::Build() {
    Engine::Transform* p = AdDialogBuild::Frame(transform(), AdDialogText::Get("31710"), {940, 1000});
    Picture(p, "Icon", "atlas/AdScreen:no_ads", {0.5f, 0.5f}, {0, 200}, {300, 300});
    FitLabel(Label(p, "Text", AdDialogText::Get("31711"), {0.5f, 0.5f}, {0, -50}, {800, 180}, 44,
                   Engine::Color(0.45f, 0.22f, 0.1f, 1), false),
             32);
    AdDialogBuild::TextButton(p, "BtnNoAds", "btn_green", AdDialogText::Get("31712"), {0, -230});
    AdDialogBuild::TextButton(p, "BtnSupport", "btn_blue", AdDialogText::Get("31713"), {0, -400}, {460, 130});
}

void InterAdGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    data = userData;
    if (auto proxy = ProxyManager::InterAdProxy()) proxy->SetInterAdGuideShown(true);
    GameEventTracker::TrackInterAdGuideOpen();
}

void InterAdGuideDialog::OnNoAdsClick() {
    GameEventTracker::TrackInterAdGuideAction("No ADs");
}

void InterAdGuideDialog::OnSupportClick() {
    Close(true);
    GameEventTracker::TrackInterAdGuideAction("support");
}

void InterAdGuideDialog::OnCloseClick() {
    Close(true);
    GameEventTracker::TrackInterAdGuideAction("close");
}

void InterAdGuideDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // `data` is emptied before the action runs, so an action that opens this dialog again keeps
    // its new data, and the old action can't run twice. A shutdown drops the action unrun.
    const std::any kept = std::exchange(data, std::any());
    if (isShutdown) return;
    // The pointer form of any_cast gives null for empty data or another type, so opening without
    // an InterAdGuideDialogData just means no action.
    if (const auto* d = std::any_cast<InterAdGuideDialogData>(&kept); d && d->closeAction) d->closeAction();
}

}  // namespace DrelkGame
