/*
 * Runs the launch page from the loading bar to the moment the player enters the game. Opened with
 * the preload, OnInit starts the loads, OnUpdate moves the bar, and the full bar leads to
 * ShowContent, which enters by itself when the agreement is stored and otherwise shows Play.
 * Opened without data, it skips the bar and Play switches straight to the story. Button, consent
 * notice and stored agreement can all let the player in, and m_Entered makes sure that only the
 * first of them counts for each opening.
 */
#include "boot/launch/SplashLaunchPage.h"

#include "ads/AdHelper.h"
#include "boot/launch/ILaunchPreload.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/sound/SoundExtension.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/UserLoginEngine.h"
#include "player/UserLTManager.h"
#include "services/ServiceLocator.h"
#include "services/consent/ConsentService.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/LaunchUI.h"
#include "shell/ui/UIExtension.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// Missing settings read as not agreed, so the page shows Play rather than entering by itself.
bool EulaAgreed() {
    auto* settings = Settings();
    return settings && settings->GetBool(Constant::Setting::EULA, false);
}

// The preload passes itself as an ILaunchPreload*; anything else is not the preload.
ILaunchPreload* PreloadFrom(const std::any& userData) {
    // any_cast matches the exact type: the preload must be wrapped as an ILaunchPreload*, since a
    // pointer to its own class would give null here. A wrapped null pointer is likewise treated as
    // no preload.
    if (auto* p = std::any_cast<ILaunchPreload*>(&userData)) return *p;
    return nullptr;
}

// The switch callback of the without-data mode.
void SwitchToStory(const std::string& sceneKey) {
    // The mute is cleared before the switch. The music volume is put back to full afterwards, even
    // when no switcher was found.
    if (auto* settings = Settings()) settings->SetBool(Constant::Setting::MusicMuted, false);
    if (ISceneSwitcher* switcher = ISceneSwitcher::Current())
        switcher->SwitchScene(sceneKey, false, false, false, Constant::Config::DressUpScene, -1);
    else
        Engine::Log::Error(
            Engine::Str("SplashLaunchPage: no current procedure to switch to '", sceneKey, "'"));
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::SetVolume(*sound, "Music", 1.0f);
}

}  // namespace

// The keys are the names that FindParts and BindControls ask for, the values are paths below the
// page's transform. A key that is misspelt on either side yields an empty path, so the part is
// simply not found.
SplashLaunchPage::SplashLaunchPage() : locationStrsMap(SplashLaunchTexts::Build()) {
    m_PartPaths = {
        {"firstLaunch", "FirstLaunch"},
        {"noLoginPart", "NoLoginPart"},
        {"fbLoginButton", "Login/FbLoginButton"},
        {"appleLoginButton", "Login/AppleLoginButton"},
        {"fbLoginButtonForAndroid", "Login/FbLoginButtonForAndroid"},
        {"m_Process", "Process"},
        {"imgProcess", "Process/Fill"},
        {"playButton", "FirstLaunch/PlayButton"},
        {"loadingText", "Process/LoadingText"},
        {"playText", "FirstLaunch/PlayButton/PlayText"},
        {"feedBack", "Feedback/FeedbackText"},
        {"feedbackButton", "Feedback"},
        {"m_textShenming", "Statement"},
        {"policyTxtContainer", "FirstLaunch/Policy/Line1"},
        {"policyTxtContainer2", "FirstLaunch/Policy/Line2"},
        {"plTxt1", "FirstLaunch/Policy/Line1/PlTxt1"},
        {"plTxt2", "FirstLaunch/Policy/Line1/PlTxt2"},
        {"plTxt3", "FirstLaunch/Policy/Line1/PlTxt3"},
        {"plTxt4", "FirstLaunch/Policy/Line1/PlTxt4"},
        {"plTxt5", "FirstLaunch/Policy/Line1/PlTxt5"},
        {"winnerText", "Title"},
    };
}

// Paths are handed out by reference, so a visitor that writes can replace the defaults above. This
// must happen before Awake, which is when the paths are resolved.
void SplashLaunchPage::Reflect(Engine::FieldVisitor& v) {
    for (auto& [field, path] : m_PartPaths) v.Field(field.c_str(), path);
}

void SplashLaunchPage::Awake() {
    FindParts();
    BindControls();
    // From here on the consent notice can arrive at any point, also while the bar is still
    // filling; OnUMPAccept sorts out the cases.
    AddEventListener(Constant::Event::UMPAccept, EventDelegate(this, &SplashLaunchPage::OnUMPAccept), "");
}

void SplashLaunchPage::FindParts() {
    // A part that is not found is logged and left null, which is why the rest of the page checks
    // its parts before using them. A template may therefore leave parts out.
    auto object = [this](const char* field) -> Engine::GameObject* {
        const std::string& path = m_PartPaths[field];
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        if (!t) Engine::Log::Warning(Engine::Str("SplashLaunchPage: no ", field, " at '", path, "'"));
        return t ? t->gameObject() : nullptr;
    };
    auto text = [&](const char* field) -> Engine::Text* {
        Engine::GameObject* go = object(field);
        return go ? go->GetComponent<Engine::Text>() : nullptr;
    };
    firstLaunch = object("firstLaunch");
    noLoginPart = object("noLoginPart");
    fbLoginButton = object("fbLoginButton");
    appleLoginButton = object("appleLoginButton");
    fbLoginButtonForAndroid = object("fbLoginButtonForAndroid");
    m_Process = object("m_Process");
    if (Engine::GameObject* go = object("imgProcess")) imgProcess = go->GetComponent<Engine::Image>();
    if (!imgProcess) Engine::Log::Error("SplashLaunchPage: no progress image; the bar counts as full");
    if (Engine::GameObject* go = object("playButton")) playButton = go->GetComponent<Engine::Button>();
    loadingText = text("loadingText");
    playText = text("playText");
    feedBack = text("feedBack");
    m_textShenming = text("m_textShenming");
    if (Engine::GameObject* go = object("policyTxtContainer")) policyTxtContainer = go->rectTransform();
    if (Engine::GameObject* go = object("policyTxtContainer2")) policyTxtContainer2 = go->rectTransform();
    plTxt1 = text("plTxt1");
    plTxt2 = text("plTxt2");
    plTxt3 = text("plTxt3");
    plTxt4 = text("plTxt4");
    plTxt5 = text("plTxt5");
}

// Resolves the paths again instead of using the members, because several of these parts are kept
// as texts or plain objects and not as buttons.
void SplashLaunchPage::BindControls() {
    Engine::Ref<SplashLaunchPage> self(this);
    auto bind = [this, self](const char* field, void (SplashLaunchPage::*handler)()) {
        const std::string& path = m_PartPaths[field];
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<Engine::Button>() : nullptr;
        // The two policy links and the title react to a tap only if the template puts a Button on
        // their object; without one they stay plain text.
        if (!button) return;
        button->onClick().Add([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind("playButton", &SplashLaunchPage::OnPlayButton);
    bind("plTxt2", &SplashLaunchPage::OnPP);
    bind("plTxt4", &SplashLaunchPage::OnEULA);
    bind("fbLoginButton", &SplashLaunchPage::OnFbLoginButtonClick);
    bind("fbLoginButtonForAndroid", &SplashLaunchPage::OnFbLoginButtonClick);
    bind("appleLoginButton", &SplashLaunchPage::OnAppleLoginButtonClick);
    bind("feedbackButton", &SplashLaunchPage::OnFeedbackClick);
    bind("winnerText", &SplashLaunchPage::OnClickWinnerText);
}

// Without the image the bar reads as full, so the first update ends the loading phase instead of
// waiting for a fill that can never come.
float SplashLaunchPage::Progress() const {
    return imgProcess ? imgProcess->fillAmount() : 1.0f;
}

void SplashLaunchPage::SetFill(float amount) {
    if (imgProcess) imgProcess->SetFillAmount(amount);
}

void SplashLaunchPage::TweenFill(float to, float duration) {
    if (!imgProcess) return;
    // A tween already heading for this end goes on: started afresh every frame it would never
    // get past its first (zero) step.
    if (m_FillTween.IsActive() && m_FillTarget == to) return;
    // Two tweens writing the same fill would pull the bar back and forth, so the old one ends
    // before a new target is set. The new one starts from the fill reached so far.
    m_FillTween.Kill();
    m_FillTarget = to;
    // The tween holds its own reference to the image and does not touch the page.
    Engine::Ref<Engine::Image> img = imgProcess;
    m_FillTween = Engine::Tween::To([img] { return img ? img->fillAmount() : 1.0f; },
                                    [img](float f) {
                                        if (img) img->SetFillAmount(f);
                                    },
                                    to, duration)
                      .SetTarget(imgProcess.get());
}

void SplashLaunchPage::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    if (!userData.has_value()) return;
    ILaunchPreload* preload = PreloadFrom(userData);
    if (!preload) {
        Engine::Log::Error(
            "SplashLaunchPage: the open data is not the preload; the page opens as without data");
        return;
    }
    // Must be set before InitUI, which calls BeginGame on it without a check.
    m_PreLoadState = preload;
    // The bar has to start empty: a fill left over from the template could count as full and end
    // the loading at the first update.
    SetFill(0.0f);
    InitUI();
    GameEventTracker::TrackLoadingPageEnter();
    AdHelper::RecoardIfHasPersistence();
    AdHelper::RecoardIfHasPersistenceClose();
}

void SplashLaunchPage::InitUI() {
    if (m_Process) m_Process->SetActive(true);
    m_PreLoadState->BeginGame();
    // Turns on the progress step in OnUpdate; it stays on until the bar is full or the page is
    // opened without the preload.
    m_IsLaunching = true;
}

void SplashLaunchPage::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // A page that is opened again may let the player in again.
    m_Entered = false;
    if (PreloadFrom(userData)) {
        directSwitchStory = false;
        return;  // the content waits for the full bar
    }
    // Without the preload nothing is loading: an earlier initialisation's preload is not told.
    m_PreLoadState = nullptr;
    m_IsLaunching = false;
    // Set before ShowContent, which chooses its branch by this flag.
    directSwitchStory = true;
    ShowContent();
    LaunchUI::Instance()->ShowLanuchBg();
}

void SplashLaunchPage::OnClose(bool isShutdown, const std::any& userData) {
    // The pulse restarts itself from its own completion, so it would go on after the page has
    // closed if it were not killed here.
    m_Pulse.Kill();
    m_FillTween.Kill();
    // A sign-in failure told on this page goes with it: it must not stay over the story.
    if (!isShutdown && UIExtension::GetUIForm(UIExtension::UI(), UIFormType::LoginFailDialog))
        UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::LoginFailDialog);
    UGuiForm::OnClose(isShutdown, userData);
}

void SplashLaunchPage::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_IsLaunching) UpdateProgress(elapseSeconds);
    UpdatePolicyWrap();
}

// Searched afresh at each progress step, so the flags are read from the state the procedure
// machine really holds. Without a procedure component or a matching state it falls back to the
// pointer from OnInit, which may be null.
ILaunchPreload* SplashLaunchPage::FindPreload() const {
    if (auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>())
        if (auto* fsm = procedures->ProcedureFsm())
            for (auto* state : fsm->GetAllStates())
                if (auto* preload = dynamic_cast<ILaunchPreload*>(state)) return preload;
    return m_PreLoadState;
}

void SplashLaunchPage::UpdateProgress(float elapseSeconds) {
    ILaunchPreload* preload = FindPreload();
    // Both flags must be up before the bar runs to its end. With no preload, or one flag still
    // down, it follows the virtual time below.
    if (preload && preload->HasRoleload() && preload->HasStoryload()) {
        TweenFill(1.0f, FinishTweenSeconds);
    } else {
        curtotalvalue += elapseSeconds / VirtualSecondsPerBar;
        // A new step begins only when the virtual progress has overtaken the bar. With
        // initProgressValue 0 and value 0.1, a bar at 0.2 and a virtual progress of 0.23 pass over
        // 0.1 and 0.2 and tween to 0.3. Past the tenth step no tween is started.
        if (Progress() < curtotalvalue) {
            // One step ahead of the virtual progress, in jumps of 0.1.
            for (int i = 1; i <= 10; ++i) {
                float end = initProgressValue + value * static_cast<float>(i);
                if (end > curtotalvalue) {
                    TweenFill(end, StepTweenSeconds);
                    break;
                }
            }
        }
    }
    if (Progress() >= FullProgress) {
        // Cleared first, so the full bar leads to ShowContent once and not at every later update.
        m_IsLaunching = false;
        m_FillTween.Kill();
        if (imgProcess) Engine::Tween::KillTarget(imgProcess.get());
        ShowContent();
    }
}

// Chooses between three cases: agreed with a preload enters at once, agreed without one shows
// Play, and not agreed shows Play and records the activation. The page-show event carries 2 for a
// stored agreement and 1 for a new player.
void SplashLaunchPage::ShowContent() {
    UserLoginEngine::InitInstance();
    if (m_Process) m_Process->SetActive(false);

    if (EulaAgreed() && !directSwitchStory) {
        if (firstLaunch) firstLaunch->SetActive(false);
        if (noLoginPart) noLoginPart->SetActive(false);
        AutoEnter();
        // Only an empty value is filled, so a version recorded at the first launch stays as it is.
        if (Engine::Preferences::GetString(Constant::Setting::ActivateVersion, "").empty())
            Engine::Preferences::SetString(Constant::Setting::ActivateVersion, "1.0.0");
        GameEventTracker::TrackLoadingPageShow(2);
    } else if (EulaAgreed()) {
        // Opened without data while the agreement is still stored: no preload waits for it, so
        // Play (into the story) is the only way on and must show.
        Engine::Log::Warning("SplashLaunchPage: opened without data over a stored agreement; Play leads on");
        if (firstLaunch) firstLaunch->SetActive(true);
        if (noLoginPart) noLoginPart->SetActive(false);
        ShowButton();
        if (Engine::Preferences::GetString(Constant::Setting::ActivateVersion, "").empty())
            Engine::Preferences::SetString(Constant::Setting::ActivateVersion, "1.0.0");
        GameEventTracker::TrackLoadingPageShow(2);
    } else {
        // When DelayAutoTapToPlay is waiting it presses Play itself, so the buttons are not
        // brought up; the activation values below are written either way.
        if (!waitForAutoEnter) {
            if (firstLaunch) firstLaunch->SetActive(true);
            if (noLoginPart) noLoginPart->SetActive(false);
            ShowButton();
        }
        Engine::Preferences::SetString(Constant::Setting::ActivateVersion, Engine::Application::version());
        UserLTManager::RecordActivateTime();
        GameEventTracker::TrackLoadingPageShow(1);
        Engine::Preferences::SetInt(Constant::Setting::NewThreeMatch, 1);
    }
    setUpLocalization();
    GameEventTracker::TrackLanguageRecord("default_set");
}

void SplashLaunchPage::AutoEnter() {
    if (m_Entered) return;
    // Raised before the calls below, so anything they set off that leads back here or to
    // OnPlayButton finds the entry already done.
    m_Entered = true;
    if (m_PreLoadState)
        m_PreLoadState->LaunchFinish();
    else
        Engine::Log::Warning("SplashLaunchPage: no preload to tell that the player may enter");
    SaveAgreement();
    // Sent after SaveAgreement, so a listener that reads the settings already finds the agreement
    // stored.
    EventManager::Instance().NotifyEvent(Constant::Event::ApplicationStart, {});
}

void SplashLaunchPage::SaveAgreement() {
    auto* settings = Settings();
    if (!settings) return;
    // Must be asked before the agreement is set below. It still holds after a full bar when
    // DelayAutoTapToPlay gets in ahead of ShowContent; ShowContent then sees a stored agreement
    // and takes its first branch, which writes no activation date.
    if (!EulaAgreed()) {
        // The page normally wrote these when it showed; an agreement that comes first still gets them.
        if (Engine::Preferences::GetString(Constant::Setting::ActivateVersion, "").empty())
            Engine::Preferences::SetString(Constant::Setting::ActivateVersion,
                                           Engine::Application::version());
        if (Engine::Preferences::GetString(Constant::Setting::ActivateDate, "").empty())
            UserLTManager::RecordActivateTime();
        if (!Engine::Preferences::HasKey(Constant::Setting::NewThreeMatch))
            Engine::Preferences::SetInt(Constant::Setting::NewThreeMatch, 1);
    }
    settings->SetBool(Constant::Setting::EULA, true);
    if (!settings->SaveWithPreferences())
        Engine::Log::Error(
            "SplashLaunchPage: the agreement could not be saved yet; it is written at the next save");
}

void SplashLaunchPage::OnPlayButton() {
    // Once through, the page has nothing more to decide: a late consent notice or another tap
    // must not register the player again or report the start twice.
    if (m_Entered) return;
    if (auto* settings = Settings())
        settings->SetString(RegistTimeKey, std::to_string(TimeUtility::GetUnixNow(true)));
    // With a preload AutoEnter does the rest. m_Entered must not be raised before this call, or
    // AutoEnter would return at once and the preload would never hear LaunchFinish.
    if (!directSwitchStory) {
        AutoEnter();
        return;
    }
    // The direct way does not pass through AutoEnter, so the flag and the agreement are handled
    // here; no preload is told and ApplicationStart is not sent.
    m_Entered = true;
    SaveAgreement();
    // The callback is a free function that uses nothing of this page, which closes a few lines
    // below.
    SceneTransition::Instance()->PerformBlackTransition(Constant::Config::StoryScene, 0.0f, &SwitchToStory);
    m_Pulse.Kill();
    LaunchUI::Instance()->HideLanuchBg();
    Close(true);
    // A page opened past the form record (straight through the component) is not closed by
    // Close; it must not stay over the story.
    if (Available())
        if (auto* ui = UIExtension::UI(); ui && Form()) ui->CloseUIForm(Form());
}

void SplashLaunchPage::OnUMPAccept(const EventArgs& /*args*/) {
    if (m_Entered) return;
    // The bar is already full, so the notice acts as a tap on Play.
    if (Progress() >= FullProgress) {
        OnPlayButton();
        return;
    }
    // With a stored agreement nothing needs to wait: ShowContent enters by itself when the bar is
    // full.
    if (EulaAgreed()) return;
    // Any status other than Required leaves the choice to the player, who has to tap Play.
    if (Services::ServiceLocator::Consent().PrivacyOptionsRequirementStatus() !=
        Services::PrivacyOptionsRequirement::Required)
        return;
    // One waiting auto-play is enough; a repeated notice finds it running.
    if (m_AutoPlay.running()) return;
    m_AutoPlay = StartCoroutine(DelayAutoTapToPlay());
}

// Looks at the bar at fixed intervals until it is full, then plays once and ends. If a tap or
// ShowContent has let the player in meanwhile, OnPlayButton returns without doing anything.
Engine::Coroutine SplashLaunchPage::DelayAutoTapToPlay() {
    waitForAutoEnter = true;
    while (true) {
        if (Progress() >= FullProgress) {
            OnPlayButton();
            co_return;
        }
        co_await Engine::WaitForSeconds(AutoPlayCheckSeconds);
    }
}

// Shrinks the button and hands over to ShowButton2, which grows it and hands back, so the two form
// an endless pulse. m_Pulse holds whichever tween is running, so killing it stops the loop.
void SplashLaunchPage::ShowButton() {
    if (!playButton) return;
    Engine::Ref<SplashLaunchPage> self(this);
    m_Pulse =
        Engine::Tweens::Scale(playButton->transform(), PulseSmallScale, PulseSeconds).OnComplete([self] {
            if (self) self->ShowButton2();
        });
}

void SplashLaunchPage::ShowButton2() {
    if (!playButton) return;
    Engine::Ref<SplashLaunchPage> self(this);
    m_Pulse =
        Engine::Tweens::Scale(playButton->transform(), PulseLargeScale, PulseSeconds).OnComplete([self] {
            // The reference is tested before the next half starts, so the pulse ends quietly when
            // the page is gone.
            if (self) self->ShowButton();
        });
}

}  // namespace DrelkGame
