#pragma once
// Form 10001, the settings dialog: sound, music and vibration toggles (each saved the moment it
// changes), the language panel, the privacy and terms pages, the feedback mail, the consent
// service's privacy options where required, the version label with its hidden entries, and the
// account: sign in (the social login cell), sign out and delete the account while signed in.
#include <any>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "shell/event/EventDelegate.h"
#include "shell/ui/PauseGameBaseDialog.h"

namespace Engine {
class Toggle;
class GameObject;
}  // namespace Engine

namespace DrelkGame {

class SettingDialog : public PauseGameBaseDialog {
  public:
    static constexpr int FormId = 10001;
    // design names
    static constexpr const char* soundToggle = "Panel/SettingPanel/Sound/Toggle";
    static constexpr const char* musicToggle = "Panel/SettingPanel/Music/Toggle";
    static constexpr const char* vibrateToggle = "Panel/SettingPanel/Vibrate/Toggle";
    static constexpr const char* ppButton = "Panel/SettingPanel/BtnPrivacy";
    static constexpr const char* eulaButton = "Panel/SettingPanel/BtnTerms";
    static constexpr const char* contactUsButton = "Panel/SettingPanel/BtnContact";
    static constexpr const char* umpOptionBtn = "Panel/SettingPanel/BtnPrivacyOptions";
    static constexpr const char* restoreButton = "Panel/SettingPanel/BtnRestore";
    static constexpr const char* closeButton = "Panel/BtnClose";
    static constexpr const char* versionText = "Panel/SettingPanel/VersionText";
    static constexpr const char* openlanuagePanel = "Panel/SettingPanel/BtnLanguage";
    static constexpr const char* closelanuagePanel = "Panel/LanguagePanel/BtnBack";
    static constexpr const char* settingPanel = "Panel/SettingPanel";
    static constexpr const char* lanuagePanel = "Panel/LanguagePanel";
    static constexpr const char* logOutButton = "Panel/SettingPanel/Account/BtnSignOut";
    static constexpr const char* deleteAccountButton = "Panel/SettingPanel/Account/BtnDeleteAccount";
    static constexpr const char* userIdArea = "Panel/SettingPanel/Account/UserIdArea";
    static constexpr const char* userIdText = "Panel/SettingPanel/Account/UserIdArea/UserIdText";
    std::string btnBgOnSprite = "atlas/LevelDialogs:tab_on";
    std::string btnBgOffSprite = "atlas/LevelDialogs:tab_off";
    static constexpr const char* kFeedbackSubject = "Drelk User Feedback";
    // Quick taps on the version label (each under 0.5 s after the last) that open the test access
    // dialog.
    static constexpr int kMultiTapCount = 8;
    static constexpr int32_t kSettingsSource = 2;

    void OnSoundToggleChanged(bool isOn);
    void OnMusicToggleChanged(bool isOn);
    void OnVibrateToggleChanged(bool isOn);
    void OnPrivacyPolicyClick();
    void OnUserAgreementClick();
    void OnContactUsClick();
    void ClickFeedBack();
    void JumpToMail(const std::string& email, const std::string& subject);
    void OnCloseClick();
    void OnOpenLanguagePanelClick();
    void OnCloseLanguagePanelClick();
    void OnPrivacyOptionsClick();
    void OnLoginStatusChanged(const EventArgs& args);
    void OnClickVersionText();
    void OnMutiClickVeriosnText();
    void OnSignOutClick();
    void OnDeleteAccountClick();

    // The mail body: "[Level:57;Chapter:3;Version:1.0.0;Device:model;]".
    static std::string FeedbackBody(int level, int chapter, const std::string& version,
                                    const std::string& model);
    // What five quick clicks on the version label call (the debug tools register it).
    static void SetVersionClickHook(std::function<void()> hook) { s_VersionClickHook = std::move(hook); }
    int VersionClickCount() const { return versionClickCount; }

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  private:
    struct ToggleRow;
    static const ToggleRow kToggleRows[3];
    Engine::Toggle* ToggleAt(const char* path) const;
    void SetToggleBg(const char* path, bool isOn);
    void RefreshAccountArea();
    void ShowPanel(bool language);

    int versionClickCount = 0;  // design name
    int m_ShownSignedIn = -1;
    int m_MultiTapCount = 0;
    int64_t lastVersionClickTime = INT64_MIN;  // design name (device clock, ms)
    static inline std::function<void()> s_VersionClickHook;
};

}  // namespace DrelkGame
