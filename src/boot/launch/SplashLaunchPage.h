#pragma once
// The first screen of the game: a form over the launch scene that stands while the preload loads
// the game's data. It shows a progress bar with a loading text. Once the bar is full a returning
// player (the setting "EULA" is true) is let through at once; on the first launch the page shows
// its agreement part instead, a sentence with links to the privacy policy and the licence
// agreement and a pulsing play button, and tapping play is the player's agreement. It also carries
// two sign-in buttons, a feedback mail button and a hidden tap gesture that opens the debug dialog.
//
// The preload opens it (form 10005, "UILaunchPage#10999") with itself as the open data, an
// ILaunchPreload*. Initialised with that data the page starts the loads (BeginGame) and, when the
// player may go on, calls LaunchFinish; it never switches scene in this mode. Opened without data
// (again, after an account deletion) it shows its content at once with the launch background, and
// Play leads straight into the story scene through the black transition.
//
// The player goes through at most once per opening: after the page has let the player in, a late
// consent notice or another tap on Play changes nothing ("registTime" keeps its value, LaunchFinish
// and the app-start notice run once).
#include <any>
#include <map>
#include <string>

#include "boot/launch/SplashLaunchTexts.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Tween.h"
#include "foundations/time/DateTime.h"
#include "shell/event/EventDelegate.h"
#include "shell/ui/UGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Button;
class Text;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class ILaunchPreload;

class SplashLaunchPage : public UGuiForm {
  public:
    static constexpr const char* FeedbackSubject = "Drelk User Feedback";
    static constexpr const char* FeedbackToast = "Write to us at ";
    static constexpr const char* RegistTimeKey = "registTime";
    static constexpr float FullProgress = 0.99f;
    static constexpr float VirtualSecondsPerBar = 20.0f;
    static constexpr float StepTweenSeconds = 0.3f;
    static constexpr float FinishTweenSeconds = 0.8f;
    static constexpr float AutoPlayCheckSeconds = 0.1f;
    static constexpr float PulseSeconds = 1.4f;
    static constexpr float PulseSmallScale = 0.45f;
    static constexpr float PulseLargeScale = 0.5f;
    static constexpr int DebugTapCount = 8;
    static constexpr double DebugTapWindowSeconds = 0.5;

    SplashLaunchPage();

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    // The page's first frame: the texts for the current language, then a layout rebuild.
    void Start() override;

    // Handlers of the page's controls (Play is also called by the page itself).
    void OnPlayButton();
    void OnPP();
    void OnEULA();
    void OnClickLink(const std::string& url);
    void OnFbLoginButtonClick();
    void OnAppleLoginButtonClick();
    void OnFeedbackClick();
    void OnClickWinnerText();
    // The consent notice (UMPAccept): the consent form, if one was needed, is done.
    void OnUMPAccept(const EventArgs& args);

    // Read-back of the page's state.
    float Progress() const;
    bool IsLaunching() const { return m_IsLaunching; }
    bool DirectSwitchStory() const { return directSwitchStory; }
    bool WaitForAutoEnter() const { return waitForAutoEnter; }
    // The player has been let through in this opening.
    bool HasEntered() const { return m_Entered; }
    int ClickTimes() const { return clickTimes; }
    float CurTotalValue() const { return curtotalvalue; }
    Engine::GameObject* FirstLaunchPart() const { return firstLaunch.get(); }
    Engine::GameObject* ProcessPart() const { return m_Process.get(); }
    Engine::Text* LoadingText() const { return loadingText.get(); }
    Engine::Text* PlayText() const { return playText.get(); }
    Engine::Text* PolicyText(int index) const;
    Engine::Button* PlayButton() const { return playButton.get(); }
    const LocationStrsMap& Texts() const { return locationStrsMap; }

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  private:
    void FindParts();
    void BindControls();
    void InitUI();
    void ShowContent();
    void AutoEnter();
    // Stores the agreement together with the first-launch records in one transaction, so a kill
    // never leaves an agreed player without them.
    void SaveAgreement();
    Engine::Coroutine DelayAutoTapToPlay();
    void ShowButton();
    void ShowButton2();
    void setUpLocalization();  // design name
    Engine::Coroutine RebuildLayout();
    void JumpToMail(const std::string& address, const std::string& subject);
    void AfterLogin();

    void UpdateProgress(float elapseSeconds);
    void UpdatePolicyWrap();
    void TweenFill(float to, float duration);
    void SetFill(float amount);
    void ApplyText(Engine::Text* text, const std::string& key) const;
    // The preload the progress flags come from: the instance in the procedure machine, else the
    // one the page was given.
    ILaunchPreload* FindPreload() const;
    float MainCanvasWidth() const;

    // Where each part sits below the page's root, by field name (set in the template).
    std::map<std::string, std::string> m_PartPaths;

    ILaunchPreload* m_PreLoadState = nullptr;
    bool m_IsLaunching = false;
    bool directSwitchStory = false;                           // design name
    Engine::Ref<Engine::GameObject> firstLaunch;              // design name
    Engine::Ref<Engine::GameObject> noLoginPart;              // design name
    Engine::Ref<Engine::GameObject> fbLoginButton;            // design name
    Engine::Ref<Engine::GameObject> appleLoginButton;         // design name
    Engine::Ref<Engine::GameObject> fbLoginButtonForAndroid;  // design name
    Engine::Ref<Engine::GameObject> m_Process;
    Engine::Ref<Engine::Image> imgProcess;                             // design name
    Engine::Ref<Engine::Button> playButton;                            // design name
    Engine::Ref<Engine::Text> loadingText;                             // design name
    Engine::Ref<Engine::Text> playText;                                // design name
    Engine::Ref<Engine::Text> feedBack;                                // design name
    Engine::Ref<Engine::Text> m_textShenming;                          // design name
    Engine::Ref<Engine::RectTransform> policyTxtContainer;             // design name
    Engine::Ref<Engine::RectTransform> policyTxtContainer2;            // design name
    Engine::Ref<Engine::Text> plTxt1, plTxt2, plTxt3, plTxt4, plTxt5;  // design name
    LocationStrsMap locationStrsMap;                                   // design name
    bool waitForAutoEnter = false;                                     // design name
    float initProgressValue = 0.01f;                                   // design name
    float value = 0.1f;                                                // design name
    float curtotalvalue = 0.0f;                                        // design name
    int clickTimes = 0;                                                // design name
    DateTime lastClickTime = DateTime::MinValue();                     // design name

    // Once per opening: the player has been let through.
    bool m_Entered = false;
    Engine::CoroutineHandle m_AutoPlay;
    Engine::Tween m_FillTween;
    float m_FillTarget = -1.0f;
    Engine::Tween m_Pulse;
};

}  // namespace DrelkGame
