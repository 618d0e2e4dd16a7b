/*
 * Explains the tracking prompt and its coin reward, then carries the player's start tap through to
 * the platform's answer. Awake finds the texts and wires the two buttons, and OnOpen stores the
 * opener's callbacks and fills in the coin count. A tap on start leaves a flag in the preferences
 * and asks for authorization; the next resume that finds the flag clears it and passes the status
 * to ATTManager. OnClose then runs the opener's close action.
 */
#include "ads/ATTGuideDialog.h"

#include "ads/ATTManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/native/AndroidNativeBridge.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/proxy/ProgressSave.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {
namespace {

// Without a localization component the key itself is returned, so the dialog would show "30309"
// instead of an empty text.
std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

}  // namespace

void ATTGuideDialog::Awake() {
    BaseDialog::Awake();
    if (Engine::Transform* t = transform()->Find("Panel/Num"))
        numText = t->gameObject()->GetComponent<Engine::Text>();
    if (Engine::Transform* t = transform()->Find("Panel/Desc"))
        desText = t->gameObject()->GetComponent<Engine::Text>();
    Engine::Ref<ATTGuideDialog> self(this);
    if (Engine::Transform* t = transform()->Find("Panel/BtnStart"))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->OnClickStart();
            });
    if (Engine::Transform* t = transform()->Find("Panel/BtnClose"))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->OnClickClose();
            });
}

void ATTGuideDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Cleared first so that callbacks of an earlier opening cannot run again: the pointer form of
    // any_cast gives null for other or empty user data, and data then stays empty.
    data = {};
    if (const auto* d = std::any_cast<ATTGuideDialogData>(&userData)) data = *d;
    GameEventTracker::MarkAttGuideShown();
    const std::string coins = std::to_string(ATTManager::CoinCount);
    if (numText) numText->SetText("x" + coins);
    if (desText) {
        std::string text = Localized("30309");
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, coins);
        desText->SetText(text);
    }
}

void ATTGuideDialog::OnClickStart() {
    // Stored before the request, because OnApplicationPause acts on a resume only if it finds this
    // flag.
    Engine::Preferences::SetInt(ATTManager::AttCachestate, 1);
    ProgressSave::Now();
    AndroidNativeBridge::Instance().RequestTrackingAuthorization();
    if (data.OnClickStartBtn) data.OnClickStartBtn();
}

void ATTGuideDialog::OnApplicationPause(bool paused) {
    BaseDialog::OnApplicationPause(paused);
    if (paused || !ATTManager::Instance().GetAttCacheRewardState()) return;
    // Cleared before the answer is handled, so a later resume does not handle the same request
    // again.
    Engine::Preferences::SetInt(ATTManager::AttCachestate, 0);
    ProgressSave::Now();
    ATTManager::Instance().HandleATTRequestAuthorization(
        AndroidNativeBridge::Instance().GetTrackingAuthorizationStatus());
}

void ATTGuideDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // The action is copied out of data before the call, so it stays alive even if it leads to data
    // being replaced. A shutdown skips it.
    if (auto action = data.OnCloseAction; action && !isShutdown) action();
}

}  // namespace DrelkGame
