/*
 * Offers the removal of ads and holds back a callback until the dialog closes. Awake builds the
 * panel if the template has none and binds the buttons, OnOpen keeps the caller's data, and
 * OnClose runs its closeCallback unless this is a shutdown or remove-ads counts as bought. The
 * remove button opens the offer without closing this dialog, so the callback goes on waiting.
 */
#include "ads/FirstInterAdGuideDialog.h"

#include "ads/AdDialogBuild.h"
#include "ads/AdDialogText.h"
#include "ads/AdsGameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using namespace UiBuild;

void FirstInterAdGuideDialog::Awake() {
    BaseDialog::Awake();
    if (!transform()->Find("Panel")) Build();
    Engine::Ref<FirstInterAdGuideDialog> self(this);
    AdDialogBuild::Bind(transform(), RemoveButton, "FirstInterAdGuideDialog", [self] {
        if (self) self->ClickRemoveADS();
    });
    auto close = [self] {
        if (self) self->Close();
    };
    AdDialogBuild::Bind(transform(), CloseButton, "FirstInterAdGuideDialog", close);
    AdDialogBuild::Bind(transform(), LaterButton, "FirstInterAdGuideDialog", close);
}

void FirstInterAdGuideDialog::Build() {
    Engine::Transform* p = AdDialogBuild::Frame(transform(), AdDialogText::Get("31701"), {940, 1100});
    Picture(p, "Icon", "atlas/AdScreen:no_ads", {0.5f, 0.5f}, {0, 210}, {360, 360});
    FitLabel(Label(p, "Text", AdDialogText::Get("31702"), {0.5f, 0.5f}, {0, -90}, {800, 220}, 44,
                   Engine::Color(0.45f, 0.22f, 0.1f, 1), false),
             32);
    AdDialogBuild::TextButton(p, "BtnRemoveAds", "btn_green", AdDialogText::Get("31703"), {0, -290});
    AdDialogBuild::TextButton(p, "BtnLater", "btn_blue", AdDialogText::Get("31704"), {0, -460}, {460, 130});
}

void FirstInterAdGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    data = userData;
}

void FirstInterAdGuideDialog::ClickRemoveADS() {
    // At once, above the guide.
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RemoveADSOfferDialog, {}, false);
}

void FirstInterAdGuideDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // Emptied before the callback runs, so a further close, even one the callback causes, finds
    // nothing to run twice.
    const std::any kept = std::exchange(data, std::any());
    if (isShutdown || AdsGameState::RemoveAdsBought()) return;
    // The pointer form of any_cast gives null for an empty or foreign value instead of throwing,
    // so a dialog opened without Data just closes.
    if (const auto* d = std::any_cast<Data>(&kept); d && d->closeCallback) d->closeCallback();
}

}  // namespace DrelkGame
