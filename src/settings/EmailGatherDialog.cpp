/*
 * Takes an address from the input field, sends it through EmailManager and grants timed unlimited
 * lives once the server accepts it. From the tap to the reply m_Sending blocks further submits.
 * SubmitSuccess then stores the reward and closes the dialog, and OnClose passes the caller's
 * close action on to the reward dialog. m_SuccessGather links those two steps, so it has to be set
 * before Close.
 */
#include "settings/EmailGatherDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "player/lives/EnergyCDManager.h"
#include "settings/EmailManager.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : std::string(key);
}

std::string Trimmed(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    size_t a = s.find_first_not_of(blanks);
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(blanks);
    return s.substr(a, b - a + 1);
}

}  // namespace

void EmailGatherDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<EmailGatherDialog> self(this);
    if (Engine::Transform* t = transform()->Find(kSubmit))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->OnClickSubmit();
            });
    if (Engine::Transform* t = transform()->Find(kClose))
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>())
            button->onClick().Add([self] {
                if (self) self->Close(false);
            });
}

void EmailGatherDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    m_SuccessGather = false;
    m_Sending = false;
    // Cleared before the cast, so opening without a Data leaves no action from an earlier opening.
    // The pointer form of any_cast yields null on another type instead of throwing.
    m_OnCloseAction = nullptr;
    if (const auto* data = std::any_cast<Data>(&userData)) m_OnCloseAction = data->OnCloseAction;
    if (Engine::Transform* t = transform()->Find(m_eamilInput))
        if (auto* input = t->gameObject()->GetComponent<Engine::InputField>())
            input->SetTextWithoutNotify("");
    for (auto [path, key] : {std::pair{m_emailContent, "30157"}, std::pair{"Panel/Title", "31030"},
                             std::pair{"Panel/BtnSubmit/Label", "31031"}})
        if (Engine::Transform* t = transform()->Find(path))
            if (auto* text = t->gameObject()->GetComponent<Engine::Text>()) text->SetText(Localized(key));
}

void EmailGatherDialog::OnClickSubmit() {
    // A second tap during a request would post the address twice.
    if (m_Sending) return;
    Engine::Transform* t = transform()->Find(m_eamilInput);
    auto* input = t ? t->gameObject()->GetComponent<Engine::InputField>() : nullptr;
    const std::string address = Trimmed(input ? input->text() : std::string());
    // A missing input field counts as empty text and fails here too. m_Sending is not yet set, so
    // the player can correct the address and submit again.
    if (!EmailManager::IsValidAddress(address)) {
        UIManager::Toast(Localized("30161"));
        return;
    }
    m_Sending = true;
    Engine::Ref<EmailGatherDialog> self(this);
    EmailManager::Instance().RequestEmailGatherConfig(address, [self](bool sent) {
        if (!self) return;
        // Cleared for both outcomes; left set after a refusal, it would make the submit button do
        // nothing until the next opening.
        self->m_Sending = false;
        if (!sent) {
            UIManager::Toast(Localized("31032"));
            return;
        }
        self->SubmitSuccess();
        UIManager::CloseLoading();
    });
}

// The flag and the unlimited lives reach the disk in one write: a kill between them would either
// lose the reward or give it again.
void EmailGatherDialog::SubmitSuccess() {
    m_SuccessGather = true;
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    // The hold must be released on every path, so no early return belongs between the two calls.
    Engine::Preferences::HoldSaves(true);
    if (settings) settings->SetBool(EmailManager::kSubmitEmail, true);
    // 1800 seconds, the same value the reward dialog is given in OnClose.
    EnergyCDManager::Instance().StartLifeNotConsumeCountDown(kRewardSeconds);
    Engine::Preferences::HoldSaves(false);
    if (settings && !settings->SaveWithPreferences())
        Engine::Log::Error("EmailGatherDialog: the reward was not saved");
    Close(true);
}

void EmailGatherDialog::OnClose(bool isShutdown, const std::any& userData) {
    BaseDialog::OnClose(isShutdown, userData);
    // The action is taken out of the member before it runs, so it may open this dialog again and
    // set a new one without disturbing the call. A moved-from std::function has no guaranteed
    // state, hence the explicit nullptr.
    std::function<void()> action = std::move(m_OnCloseAction);
    m_OnCloseAction = nullptr;
    // Dismissing the dialog or shutting down drops the action uncalled.
    if (m_SuccessGather && !isShutdown) {
        m_SuccessGather = false;
        if (s_RewardDialog)
            s_RewardDialog(kRewardSeconds, std::move(action));
        else if (action)
            action();
    }
}

// Only shows the reward dialog: it neither starts the lives nor sets the flag, and does nothing
// when no dialog is registered.
void EmailGatherDialog::BuildAndSendReward() {
    if (s_RewardDialog) s_RewardDialog(kRewardSeconds, nullptr);
}

}  // namespace DrelkGame
