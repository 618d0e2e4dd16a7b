/*
 * Runs the settings form: sound, music and vibration toggles, the language panel, links, feedback
 * mail and the account buttons. OnInit wires the handlers, while OnOpen refreshes whatever may
 * have changed while the form was closed, so a handler belongs in the first and a displayed value
 * in the second. The toggles share one table that both methods walk. The account area follows the
 * login event and is also compared with the login state on each update. OnClose undoes what an
 * opening leaves behind.
 */
#include "settings/SettingDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/constant/Constant.h"
#include "foundations/native/NativeAppBridge.h"
#include "foundations/sound/SoundExtension.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "net/UserLoginEngine.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/consent/ConsentService.h"
#include "services/device/DeviceInfo.h"
#include "settings/SettingLinks.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// These store the muted state, as the toggles do: true means silent.
constexpr const char* kSoundMuted = "Setting.SoundMuted";
constexpr const char* kMusicMuted = "Setting.MusicMuted";
constexpr const char* kVibrateMuted = "Setting.VibrateMuted";

std::string Localized(const char* key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Without the localization component the label shows the key itself, such as "31001".
    return localization ? localization->GetString(key) : std::string(key);
}

// Paths start at the dialog's own transform. Null when the design has no such object, which
// callers must check.
Engine::GameObject* ObjectAt(Engine::Component* owner, const char* path) {
    Engine::Transform* t = owner->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetActiveAt(Engine::Component* owner, const char* path, bool active) {
    if (Engine::GameObject* go = ObjectAt(owner, path)) go->SetActive(active);
}

// Connects a button to a method of the dialog. A missing button is logged and skipped, so the
// others still work. Call it once per form: every call adds another listener, and one tap would
// then run the handler twice.
template <class Handler>
void BindClick(SettingDialog* dialog, const char* path, Handler handler) {
    Engine::GameObject* go = ObjectAt(dialog, path);
    auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
    if (!button) {
        Engine::Log::Warning(Engine::Str("SettingDialog: no button '", path, "'"));
        return;
    }
    Engine::Ref<SettingDialog> self(dialog);
    button->onClick().Add([self, handler] {
        // The reference is tested at each click, so a click that outlives the dialog does nothing.
        if (self) (self.get()->*handler)();
    });
}

// The dialog's own labels, set at each opening so a language change shows at once.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"Panel/Title", "31001"},
    {"Panel/SettingPanel/Sound/Label", "31002"},
    {"Panel/SettingPanel/Music/Label", "31003"},
    {"Panel/SettingPanel/Vibrate/Label", "31004"},
    {"Panel/SettingPanel/BtnLanguage/Label", "31005"},
    {"Panel/SettingPanel/BtnPrivacy/Label", "31006"},
    {"Panel/SettingPanel/BtnTerms/Label", "31007"},
    {"Panel/SettingPanel/BtnContact/Label", "31008"},
    {"Panel/SettingPanel/BtnPrivacyOptions/Label", "31009"},
    {"Panel/SettingPanel/BtnRestore/Label", "31014"},
    {"Panel/SettingPanel/Account/SignInCell/Label", "31010"},
    {"Panel/SettingPanel/Account/BtnSignOut/Label", "31011"},
    {"Panel/SettingPanel/Account/BtnDeleteAccount/Label", "31012"},
    {"Panel/LanguagePanel/Title", "31015"},
    {"Panel/LanguagePanel/BtnBack/Label", "31013"},
};

bool SignedIn() {
    // No user proxy counts as signed out.
    auto user = ProxyManager::userProxy();
    return user && user->IsLoginUser();
}

}  // namespace

// All that one toggle needs: its place in the form, the setting it shows, the value used when none
// is stored, and the method that applies a change. A new row is wired by OnInit and refreshed by
// OnOpen without further code.
struct SettingDialog::ToggleRow {
    const char* path;
    const char* key;
    bool fallback;
    void (SettingDialog::*handler)(bool);
};

// The fallbacks are muted states too: with nothing stored, sound and music show as off and
// vibration as on.
const SettingDialog::ToggleRow SettingDialog::kToggleRows[] = {
    {soundToggle, kSoundMuted, true, &SettingDialog::OnSoundToggleChanged},
    {musicToggle, kMusicMuted, true, &SettingDialog::OnMusicToggleChanged},
    {vibrateToggle, kVibrateMuted, false, &SettingDialog::OnVibrateToggleChanged}};

// Builds the mail's opening line for support: level 12 in chapter 3 gives
// "[Level:12;Chapter:3;Version:...;Device:...;]".
std::string SettingDialog::FeedbackBody(int level, int chapter, const std::string& version,
                                        const std::string& model) {
    return Engine::Str("[Level:", level, ";Chapter:", chapter, ";Version:", version, ";Device:", model, ";]");
}

Engine::Toggle* SettingDialog::ToggleAt(const char* path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::Toggle>() : nullptr;
}

// A toggle on means the sound (or vibration) is off; its label and its highlight say what the
// player hears, so "On" is the highlighted state.
void SettingDialog::SetToggleBg(const char* path, bool isOn) {
    Engine::Transform* t = transform()->Find(path);
    // The picture and the "State" label are looked up separately, so a toggle lacking one still
    // updates the other.
    if (auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(Engine::UIAssetResolver::ResolveSprite(isOn ? btnBgOffSprite : btnBgOnSprite));
    if (Engine::Transform* state = t ? t->Find("State") : nullptr)
        if (auto* text = state->gameObject()->GetComponent<Engine::Text>())
            text->SetText(Localized(isOn ? "31017" : "31016"));
}

void SettingDialog::OnInit(const std::any& userData) {
    PauseGameBaseDialog::OnInit(userData);
    for (const ToggleRow& row : kToggleRows) {
        Engine::Toggle* toggle = ToggleAt(row.path);
        if (!toggle) continue;
        Engine::Ref<SettingDialog> self(this);
        // Copied out of the row, so the listener holds the method pointer itself.
        auto handler = row.handler;
        toggle->onValueChanged().Add([self, handler](bool isOn) {
            if (self) (self.get()->*handler)(isOn);
        });
    }
    // Read here and not in OnOpen: a later change of the consent status does not show or hide the
    // button of a form that already exists.
    const bool optionsRequired = Services::ServiceLocator::Consent().PrivacyOptionsRequirementStatus() ==
                                 Services::PrivacyOptionsRequirement::Required;
    SetActiveAt(this, umpOptionBtn, optionsRequired);
    BindClick(this, ppButton, &SettingDialog::OnPrivacyPolicyClick);
    BindClick(this, eulaButton, &SettingDialog::OnUserAgreementClick);
    BindClick(this, contactUsButton, &SettingDialog::OnContactUsClick);
    BindClick(this, closeButton, &SettingDialog::OnCloseClick);
    BindClick(this, openlanuagePanel, &SettingDialog::OnOpenLanguagePanelClick);
    BindClick(this, closelanuagePanel, &SettingDialog::OnCloseLanguagePanelClick);
    BindClick(this, umpOptionBtn, &SettingDialog::OnPrivacyOptionsClick);
    // The version label needs a Button component as well as its text, or the taps are never
    // counted.
    BindClick(this, versionText, &SettingDialog::OnClickVersionText);
    BindClick(this, logOutButton, &SettingDialog::OnSignOutClick);
    BindClick(this, deleteAccountButton, &SettingDialog::OnDeleteAccountClick);
    // Stays hidden, and no click is bound to it.
    SetActiveAt(this, restoreButton, false);
}

void SettingDialog::OnOpen(const std::any& userData) {
    // The base class goes first here, as it does in the other overrides.
    PauseGameBaseDialog::OnOpen(userData);
    for (const auto& [path, key] : kLabels)
        if (Engine::GameObject* go = ObjectAt(this, path))
            if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(Localized(key));
    // The pooled form keeps the toggles of its last opening; the level board may have changed them.
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    for (const ToggleRow& row : kToggleRows) {
        Engine::Toggle* toggle = ToggleAt(row.path);
        if (!toggle) continue;
        // Without the setting component the row's fallback is shown.
        const bool on = settings ? settings->GetBool(row.key, row.fallback) : row.fallback;
        // Setting the value normally would call the change handlers, which mute and save, just
        // because the form was opened. As they do not run, the background is set by hand on the
        // next line.
        toggle->SetIsOnWithoutNotify(on);
        SetToggleBg(row.path, on);
    }
    // Catches a sign-in or sign-out that happened while the form was closed and not listening.
    RefreshAccountArea();
    // Added at every opening, so OnClose must remove it with the same object and method; otherwise
    // a reused form would collect listeners.
    EventManager::Instance().AddEventListener(Constant::Event::UserLoginStatusChanged,
                                              EventDelegate(this, &SettingDialog::OnLoginStatusChanged));
    if (Engine::GameObject* label = ObjectAt(this, versionText))
        if (auto* text = label->GetComponent<Engine::Text>())
            text->SetText(Localized("30019") + Services::ServiceLocator::Device().AppVersion());
}

void SettingDialog::OnClose(bool isShutdown, const std::any& userData) {
    PauseGameBaseDialog::OnClose(isShutdown, userData);
    EventManager::Instance().RemoveEventListener(Constant::Event::UserLoginStatusChanged,
                                                 EventDelegate(this, &SettingDialog::OnLoginStatusChanged));
    // Back to the main panel, so that a form closed on the language panel does not reopen there.
    ShowPanel(false);
}

// The two panels are switched together, so that one shows and the other does not.
void SettingDialog::ShowPanel(bool language) {
    SetActiveAt(this, settingPanel, !language);
    SetActiveAt(this, lanuagePanel, language);
}

// Signing out and deleting the account show only while signed in; signing in (the social login
// cell) only while not.
void SettingDialog::RefreshAccountArea() {
    const bool signedIn = SignedIn();
    // Remembers what the buttons now show; OnUpdate compares the login state with it.
    m_ShownSignedIn = signedIn ? 1 : 0;
    SetActiveAt(this, logOutButton, signedIn);
    SetActiveAt(this, deleteAccountButton, signedIn);
    // Hidden whether the player is signed in or not.
    SetActiveAt(this, userIdArea, false);
}

void SettingDialog::OnLoginStatusChanged(const EventArgs&) {
    RefreshAccountArea();
}

// A sign-in that takes a new account does not raise event 500: follow the state itself too.
void SettingDialog::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    PauseGameBaseDialog::OnUpdate(elapseSeconds, realElapseSeconds);
    // Objects are touched only when the state differs from what is shown; on other frames this is
    // just a comparison.
    if (m_ShownSignedIn != (SignedIn() ? 1 : 0)) RefreshAccountArea();
}

void SettingDialog::OnSoundToggleChanged(bool isOn) {
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::Mute(*sound, "Sound", isOn, false);
    SetToggleBg(soundToggle, isOn);
}

void SettingDialog::OnMusicToggleChanged(bool isOn) {
    // Without the sound component nothing is muted, but the toggle still changes its look.
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::Mute(*sound, "Music", isOn, false);
    SetToggleBg(musicToggle, isOn);
}

// Saved at once: a kill before the next save would otherwise lose the choice.
void SettingDialog::OnVibrateToggleChanged(bool isOn) {
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>()) {
        settings->SetBool(kVibrateMuted, isOn);
        // A failed save is only logged; the toggle keeps showing the new choice.
        if (!settings->Save()) Engine::Log::Error("SettingDialog: the vibration setting was not saved");
    }
    SetToggleBg(vibrateToggle, isOn);
}

void SettingDialog::OnPrivacyPolicyClick() {
    const std::string& url = SettingLinks::Get().privacyPolicyUrl;
    // With no address configured, the tap does nothing.
    if (!url.empty()) Services::ServiceLocator::Device().OpenURL(url);
}

void SettingDialog::OnUserAgreementClick() {
    const std::string& url = SettingLinks::Get().userAgreementUrl;
    if (!url.empty()) Services::ServiceLocator::Device().OpenURL(url);
}

void SettingDialog::OnContactUsClick() {
    ClickFeedBack();
}

void SettingDialog::ClickFeedBack() {
    JumpToMail(SettingLinks::Get().supportMail, kFeedbackSubject);
}

void SettingDialog::JumpToMail(const std::string& email, const std::string& subject) {
    auto user = ProxyManager::userProxy();
    // Chapter 0 in the mail means that no user data was available.
    const int chapter = user ? user->Model().ChapterID : 0;
    auto& device = Services::ServiceLocator::Device();
    NativeAppBridge::Instance().SendMail(
        email, subject, FeedbackBody(ILevelProgress::Level(), chapter, device.AppVersion(), device.Model()));
}

void SettingDialog::OnCloseClick() {
    // The cleanup is not done here but in OnClose.
    UIExtension::CloseUIForm(UIExtension::UI(), this);
}

void SettingDialog::OnOpenLanguagePanelClick() {
    ShowPanel(true);
    // Only opening the panel is tracked; going back is not.
    GameEventTracker::TrackLanguageSetting("show");
}

void SettingDialog::OnCloseLanguagePanelClick() {
    ShowPanel(false);
}

void SettingDialog::OnPrivacyOptionsClick() {
    Engine::Log::Info("==> showing privacy option");
    Services::ServiceLocator::Consent().ShowPrivacyOptionsForm([](const Services::ServiceError* error) {
        // The callback gets a null error on success, which needs no action here.
        if (error) Engine::Log::Error(Engine::Str("show privacy option Error: ", error->message));
    });
}

// Counts quick taps on the version label for two separate actions. Taps less than 500 ms apart
// continue a run; a longer gap starts again at 1. Five taps 300 ms apart call the hook on the
// fifth, and the count returns to 0.
void SettingDialog::OnClickVersionText() {
    const int64_t now = Engine::WallClock::UtcNowMillis();
    // INT64_MIN marks that there was no earlier tap. It is tested first because subtracting it
    // from the time would overflow.
    const bool quick = lastVersionClickTime != INT64_MIN && now - lastVersionClickTime < 500;
    versionClickCount = quick ? versionClickCount + 1 : 1;
    m_MultiTapCount = quick ? m_MultiTapCount + 1 : 1;
    lastVersionClickTime = now;
    // The reset happens even when no hook is set, and leaves m_MultiTapCount alone, so the longer
    // run goes on.
    if (versionClickCount > 4) {
        if (s_VersionClickHook) s_VersionClickHook();
        versionClickCount = 0;
    }
    // The testers' way in; the five-tap count above runs beside it.
    if (m_MultiTapCount >= kMultiTapCount) {
        // Cleared before the form is opened, so the next tap begins a new run.
        m_MultiTapCount = 0;
        OnMutiClickVeriosnText();
    }
}

void SettingDialog::OnMutiClickVeriosnText() {
    auto* ui = UIExtension::UI();
    // The settings form is closed first, so the test form does not open on top of it.
    UIExtension::CloseUIForm(ui, UIFormType::SettingUI);
    UIExtension::OpenUIForm(ui, UIFormType::OpenTestConfigDialog, {}, true, false);
}

void SettingDialog::OnSignOutClick() {
    // No callbacks are passed: the buttons change through the login event or the check in
    // OnUpdate.
    UserLoginEngine::Logout(kSettingsSource, nullptr, nullptr);
}

void SettingDialog::OnDeleteAccountClick() {
    // Nothing is deleted here; the tap only opens the next dialog.
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::CloseAccountTipDialog, {}, true, false);
}

}  // namespace DrelkGame
