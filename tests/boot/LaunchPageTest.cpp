/*
 * Drives the launch page inside a fully built framework, with fakes in place of the preload, the
 * scene switcher and the consent service. SetUp builds that world, Open puts the page up, and
 * RunUntilContent plays frames until its bar is done. The tests then press buttons or send the
 * consent notice and read the result from the fakes' counters, the settings, the preferences and
 * the tracked events. Which way the page goes depends on the data it is opened with: with a
 * preload it reports back to that, without one it asks for the story scene. Tests with several
 * cases rebuild the whole world for each.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "boot/entry/AreaHooks.h"
#include "boot/launch/ILaunchPreload.h"
#include "boot/launch/ShellLaunchComponents.h"
#include "boot/launch/SplashLaunchPage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/io/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundations/native/NativeAppBridge.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/LoaderComponents.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "net/AuthTokenStore.h"
#include "net/NetConstant.h"
#include "net/UserLoginEngine.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/consent/ConsentService.h"
#include "services/core/ServiceSettings.h"
#include "services/device/DeviceInfo.h"
#include "services/native/NativeHelper.h"
#include "shell/ShellFixture.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/DialogQueue.h"
#include "support/LocalHttpServer.h"
#include "tracking/GameEventTracker.h"

using namespace DrelkGame;
using Framework::Language;

namespace {

constexpr const char* kPagePath = "Prefabs/UI/UILaunchPage#10999.json";

// Stands in for the procedure that loads the game. It counts the page's calls, and the two flags
// are its answers on whether the assets are in, which decides how the bar moves. Being a procedure
// as well, it can be the entrance and the page's data at once.
class FakePreload : public Framework::ProcedureBase, public ILaunchPreload {
  public:
    void BeginGame() override { ++begun; }
    void LaunchFinish() override { ++finished; }
    bool HasRoleload() const override { return roleLoaded; }
    bool HasStoryload() const override { return storyLoaded; }
    int begun = 0, finished = 0;
    bool roleLoaded = false, storyLoaded = false;
};

// The arguments of one scene switch that the tests look at; the two unnamed flags of SwitchScene
// are dropped.
struct SwitchRequest {
    std::string scene, source;
    bool isHome = false;
    int replay = 0;
};

// Notes each requested switch and loads nothing, so a test can see when the request came and what
// was in it.
class FakeScene : public Framework::ProcedureBase, public ISceneSwitcher {
  public:
    void SwitchScene(const std::string& sceneKey, bool, bool isHome, bool, const std::string& sourceSceneKey,
                     int replayChapterId) override {
        switches.push_back({sceneKey, sourceSceneKey, isHome, replayChapterId});
    }
    std::vector<SwitchRequest> switches;
};

// Calls back with null before the request returns, so no test has to wait for a consent form. The
// privacy answer is the one thing that varies.
class FakeConsent : public Services::ConsentService {
  public:
    void RequestConsentInfoUpdate(const Services::ConsentRequestParameters&, Done done) override {
        done(nullptr);
    }
    void LoadAndShowConsentFormIfRequired(Done dismissed) override { dismissed(nullptr); }
    bool CanRequestAds() const override { return true; }
    Services::ConsentStatus Status() const override { return Services::ConsentStatus::Obtained; }
    Services::PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override { return privacy; }
    void ShowPrivacyOptionsForm(Done dismissed) override { dismissed(nullptr); }
    void ResetConsent() override {}
    Services::PrivacyOptionsRequirement privacy = Services::PrivacyOptionsRequirement::NotRequired;
};

// Every test starts from services, login state, tracking and proxies that were reset, since these
// are reached through statics and would otherwise carry over from one test to the next.
class LaunchPageTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Services::ServiceLocator::Reset();
        // The test keeps a share of the fake that the locator uses, so it can still change the
        // privacy answer after the installation.
        consent = std::make_shared<FakeConsent>();
        Services::ServiceLocator::InstallConsent(consent);
        UserLoginEngine::ResetState();
        GameEventTracker::ResetState();
        ProxyManager::DestroyInstance();
        Engine::Screen::SetSize(1125, 2436);
        Engine::Input::Reset();
        // The data path belongs to the whole process; it is remembered here and put back in
        // TearDown.
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::RegisterEngineComponents();
        RegisterShellLaunchComponents();
        RegisterAreaHooks();
        Framework::InstallLoaderComponents();
        // The components fetched below come out of the built framework, so the registrations stand
        // before this line and the lookups after it.
        Framework::FrameworkBuilder::Build();
        ui = Framework::Components::Get<Framework::UIComponent>();
        settings = Framework::Components::Get<Framework::SettingComponent>();
        procedures = Framework::Components::Get<Framework::ProcedureComponent>();
        ASSERT_TRUE(ui && settings && procedures);
        // Open puts the page into this group by name.
        ui->AddUIGroup("Dialog-0", 1);
        // A fixed language, so the expected texts do not depend on the machine; the language test
        // sets its own afterwards.
        Framework::Components::Get<Framework::LocalizationComponent>()->SetLanguage(Language::English);
        // Adding the procedures starts neither of them; Open picks the entrance.
        preload = procedures->AddProcedure<FakePreload>();
        scene = procedures->AddProcedure<FakeScene>();
        starts = 0;
        EventManager::Instance().AddEventListener(Constant::Event::ApplicationStart,
                                                  EventDelegate(static_cast<void*>(nullptr), "count-start",
                                                                [this](const EventArgs&) { ++starts; }));
    }
    // Tests with several cases call this and SetUp in the middle of a run, so the pair has to work
    // repeatedly in one process.
    void TearDown() override {
        // The same null target and name as in SetUp, with an empty function: these two are what
        // the registrations have in common, so a change to the name must be made in both places.
        // The registered function captures the fixture and must not outlive it.
        EventManager::Instance().RemoveEventListener(
            Constant::Event::ApplicationStart,
            EventDelegate(static_cast<void*>(nullptr), "count-start", [](const EventArgs&) {}));
        ProxyManager::DestroyInstance();
        NativeAppBridge::DestroyInstance();
        Framework::FrameworkBuilder::ResetFactories();
        Engine::Input::Reset();
        ShellTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
        Services::ServiceLocator::Reset();
    }

    // Saves as well as sets, so the answer is in the store before the page opens.
    void SetEula(bool agreed) {
        settings->SetBool(Constant::Setting::EULA, agreed);
        settings->Save();
    }
    // The preload opens the page with itself, as the game does; without it the page opens as after
    // an account deletion, over a scene procedure.
    // `onRecord`: through the game's form record, as the form opener does; else past it.
    void Open(bool withPreload = true, bool onRecord = true) {
        if (withPreload)
            procedures->SetEntranceProcedure<FakePreload>();
        else
            procedures->SetEntranceProcedure<FakeScene>();
        Frames(1);
        std::any data;
        // The cast matters: std::any gives back its content only under the exact type that was put
        // in, so a FakePreload* would not be found by a reader asking for an ILaunchPreload*.
        if (withPreload) data = static_cast<ILaunchPreload*>(preload);
        // Straight through the component with the form id, as the preload does.
        int serial = onRecord ? DialogQueue::Of(ui)->OpenUIForm(kPagePath, "Dialog-0", 50, false, data, 10005)
                              : ui->OpenUIForm(kPagePath, "Dialog-0", 50, false, data, 10005);
        ASSERT_GT(serial, 0);
        // The form is looked up by its serial a frame after the request.
        Frames(1);
        Framework::UIForm* form = ui->GetUIForm(serial);
        ASSERT_NE(form, nullptr);
        page = dynamic_cast<SplashLaunchPage*>(form->Logic());
        ASSERT_NE(page, nullptr);
    }
    void Frames(int n) { Engine::Runtime::RunFrames(n); }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    // Runs frames until the page lets go of its bar (the content shows); the game seconds it took.
    double RunUntilContent(double limit = 30.0) {
        // Measured in game time from this call, so time played before it is not included. At the
        // limit the loop simply ends, and the caller's checks have to notice that the bar never
        // filled.
        double start = Engine::Time::timeAsDouble();
        while (page->IsLaunching() && Engine::Time::timeAsDouble() - start < limit) Frames(1);
        return Engine::Time::timeAsDouble() - start;
    }
    // Active in the hierarchy, so a hidden parent counts as not shown; a page without the part
    // counts the same.
    bool AgreementShown() const {
        return page->FirstLaunchPart() && page->FirstLaunchPart()->activeInHierarchy();
    }
    std::string Stored(const char* key) const { return settings->GetString(key, "<none>"); }
    // Sends the notice that consent was given, as an event; the fake service is not involved.
    void Consent() { EventManager::Instance().NotifyEvent(Constant::Event::UMPAccept, {}); }
    // Counts the waiting events of one name. With a time given, an event that has no "time"
    // parameter does not count; without one, all events of that name do.
    int Tracked(const std::string& name, const std::string& time = {}) const {
        int n = 0;
        for (const PendingTrackEvent& event : GameEventTracker::PendingEvents) {
            auto at = event.paramDic.find("time");
            if (event.path == name && (time.empty() || (at != event.paramDic.end() && at->second == time)))
                ++n;
        }
        return n;
    }

    std::shared_ptr<FakeConsent> consent;
    Framework::UIComponent* ui = nullptr;
    Framework::SettingComponent* settings = nullptr;
    Framework::ProcedureComponent* procedures = nullptr;
    FakePreload* preload = nullptr;
    FakeScene* scene = nullptr;
    SplashLaunchPage* page = nullptr;
    int starts = 0;

  private:
    std::string m_OldData;
};

}  // namespace

// Templates that load with a warning still load, so the log is checked besides the pointer.
// Opening the page afterwards covers the parts it looks up by itself.
TEST_F(LaunchPageTest, ShippedTemplatesLoadCleanly) {
    for (const char* path :
         {kPagePath, "Prefabs/UI/PurpleTransitionCanvas.json", "Prefabs/UI/BlackTransitionCanvas.json",
          "Prefabs/UI/WardrobeTransitionCanvas.json", "ui/NewVersionDialog.json"}) {
        SCOPED_TRACE(path);
        // Starts each template with an empty log, so a message is blamed on the right one.
        logs.clear();
        EXPECT_NE(Engine::Template::LoadFile(std::string(DRELK_DATA) + "/" + path), nullptr);
        // The text after << is evaluated on failure alone, so front() is not called on an empty
        // log.
        EXPECT_TRUE(logs.empty()) << logs.front();
    }
    Open();
    EXPECT_TRUE(logs.empty()) << "every part of the page is where it looks: " << logs.front();
}

// With the agreement stored, the page goes on by itself once the bar is full, and it must not
// write the registration time that belongs to a first launch.
TEST_F(LaunchPageTest, ReturningPlayerGoesThroughAtFullBarWithoutTheAgreement) {
    struct Case {
        const char* storedVersion;  // nullptr: none stored
        const char* expectedVersion;
    };
    // A missing and an empty version are both filled with 1.0.0; one that is there, like 1.2.0,
    // stays.
    for (const Case& c : {Case{nullptr, "1.0.0"}, Case{"", "1.0.0"}, Case{"1.2.0", "1.2.0"}}) {
        SCOPED_TRACE(c.storedVersion ? c.storedVersion : "(none)");
        // The test framework has already run SetUp once, so each case first takes that world down.
        // The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        SetEula(true);
        if (c.storedVersion)
            Engine::Preferences::SetString(Constant::Setting::ActivateVersion, c.storedVersion);
        Open();
        EXPECT_EQ(preload->begun, 1) << "the page starts the loads when it initialises";
        EXPECT_TRUE(page->ProcessPart()->activeSelf());

        // The assets are not reported as loaded, so the bar steps for more than 18 s and can not
        // be full after 10.
        Seconds(10);
        EXPECT_EQ(preload->finished, 0) << "nothing goes on before the bar is full";
        RunUntilContent();
        EXPECT_EQ(preload->finished, 1);
        EXPECT_EQ(starts, 1);
        EXPECT_FALSE(AgreementShown());
        EXPECT_FALSE(page->ProcessPart()->activeSelf());
        EXPECT_EQ(Engine::Preferences::GetString(Constant::Setting::ActivateVersion, "?"), c.expectedVersion);
        EXPECT_EQ(Stored(SplashLaunchPage::RegistTimeKey), "<none>");
        // The "time" parameter is "2" for a returning player; the first-launch test expects "1".
        EXPECT_EQ(Tracked("loading_page_show", "2"), 1);
        EXPECT_EQ(Tracked("loading_page_enter"), 1);
    }
}

// Follows the records of a first launch in two stages: version, date and the match flag are there
// when the content shows, while the agreement and the registration time wait for Play.
TEST_F(LaunchPageTest, FirstLaunchStoresTheAgreementOnlyOnPlay) {
    Open();
    RunUntilContent();
    ASSERT_TRUE(AgreementShown());
    EXPECT_EQ(page->PlayText()->text(), "TAP TO START");
    EXPECT_FALSE(settings->GetBool(Constant::Setting::EULA, false));
    EXPECT_EQ(preload->finished, 0);
    EXPECT_EQ(Engine::Preferences::GetString(Constant::Setting::ActivateVersion, ""),
              Engine::Application::version());
    EXPECT_EQ(Engine::Preferences::GetInt(Constant::Setting::NewThreeMatch, 0), 1);
    EXPECT_TRUE(Engine::Preferences::HasKey(Constant::Setting::ActivateDate));
    EXPECT_EQ(Tracked("loading_page_show", "1"), 1);
    Seconds(5);
    EXPECT_EQ(preload->finished, 0) << "a first launch waits for the player";

    // The player taps the play text through the real input path, as the driver does.
    Engine::GameObject* es = Engine::GameObject::Create("EventSystem");
    es->AddComponent<Engine::EventSystem>();
    Engine::Vector3 corners[4];
    page->PlayText()->gameObject()->rectTransform()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the text.
    Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Engine::Input::FeedMouseMove(centre);
    // Press and release come in separate frames, so each is seen as a change of the button.
    Engine::Input::FeedMouseButton(0, true, centre);
    Frames(1);
    Engine::Input::FeedMouseButton(0, false, centre);
    Frames(1);

    EXPECT_EQ(preload->finished, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(settings->GetBool(Constant::Setting::EULA, false));
    // Reads the settings again from where they were saved; without this the next check could be
    // met by the value in memory.
    settings->Load();
    EXPECT_TRUE(settings->GetBool(Constant::Setting::EULA, false)) << "the agreement is saved";
    EXPECT_EQ(Stored(SplashLaunchPage::RegistTimeKey), std::to_string(TimeUtility::GetUnixNow(true)));
    // The first-launch records reached the file with the agreement: a kill now loses none of them.
    EXPECT_FALSE(Engine::Preferences::HasUnsavedChanges());
    // A second connection to the same file, which sees what was really written and not what
    // Preferences holds in memory.
    Engine::KeyValueDatabase file;
    ASSERT_TRUE(file.Open(Engine::Preferences::Database()->Path()));
    auto stored = file.LoadAll(Engine::Preferences::kTable);
    for (const char* key : {Constant::Setting::ActivateDate, Constant::Setting::ActivateVersion,
                            Constant::Setting::NewThreeMatch})
        EXPECT_EQ(stored.count(key), 1u) << key;
    EXPECT_EQ(file.LoadAll(Framework::SettingStore::kTable).count(Constant::Setting::EULA), 1u);
}

// Covers both ways the bar fills: in steps while the assets are missing, and straight to the end
// when both flags are set.
TEST_F(LaunchPageTest, TheBarStepsAheadOfTimeOrHeadsForFullOnceTheAssetsAreIn) {
    struct Case {
        bool assetsLoaded;
        double minSeconds, maxSeconds;
    };
    // Stepping: the last step starts when the virtual progress passes 0.91, after 18.2 s.
    for (const Case& c : {Case{false, 18.2, 18.6}, Case{true, 0.5, 2.5}}) {
        SCOPED_TRACE(c.assetsLoaded ? "assets loaded" : "stepping");
        TearDown();
        SetUp();
        // SetUp has made a new preload, so the flags are set after it, and before the page opens
        // and begins to ask.
        preload->roleLoaded = preload->storyLoaded = c.assetsLoaded;
        Open();
        if (!c.assetsLoaded) {
            Seconds(5);
            // One step ahead of the virtual progress, never more.
            EXPECT_GT(page->Progress(), page->CurTotalValue() - 0.1f);
            // 0.91 in 18.2 s is 0.05 a second, so after 5 s the virtual progress is 0.25. It has
            // passed 0.01, 0.11 and 0.21, three steps, which puts the bar at 0.31 at most; the
            // last term is for rounding.
            EXPECT_LE(page->Progress(), 0.01f + 0.1f * 3 + 1e-4f);
        }
        // RunUntilContent starts its own count, so the 5 s already played in the stepping case are
        // added.
        double took = RunUntilContent() + (c.assetsLoaded ? 0.0 : 5.0);
        EXPECT_GE(took, c.minSeconds);
        EXPECT_LE(took, c.maxSeconds);
        EXPECT_GE(page->Progress(), SplashLaunchPage::FullProgress);
        EXPECT_TRUE(AgreementShown());
    }
}

// The notice can stand in for the tap on Play. Sent early it does so on a first launch if privacy
// options are required; sent while the agreement shows it does so without them; a player who is
// already through is not sent on again.
TEST_F(LaunchPageTest, ConsentNoticeActsAsPlayOnlyWhileThePlayerIsNotThrough) {
    enum class When { BeforeFull, AfterFull };
    // The first fields set up the launch, the notices and their moment; the last three are what
    // must have come of it, with finished also the expected number of start events.
    struct Case {
        const char* name;
        bool eula;
        bool privacyRequired;
        When when;
        int notices;
        bool agreementEverShown;
        int finished;
        bool registTimeWritten;
    };
    const Case cases[] = {
        {"first launch, options required, early", false, true, When::BeforeFull, 1, false, 1, true},
        {"first launch, repeated early notice", false, true, When::BeforeFull, 3, false, 1, true},
        {"first launch, no options, early", false, false, When::BeforeFull, 1, true, 0, false},
        {"first launch, agreement showing", false, false, When::AfterFull, 1, true, 1, true},
        {"returning player, late notice", true, true, When::AfterFull, 2, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetEula(c.eula);
        // Set after SetUp, which makes a new consent service, and before the page opens.
        consent->privacy = c.privacyRequired ? Services::PrivacyOptionsRequirement::Required
                                             : Services::PrivacyOptionsRequirement::NotRequired;
        Open();
        if (c.when == When::BeforeFull)
            for (int i = 0; i < c.notices; ++i) Consent();
        bool agreementSeen = false;
        while (page->IsLaunching()) {
            // The agreement is looked for after every frame, because one that flashed up and went
            // away again would be missed by a look at the end.
            Frames(1);
            agreementSeen |= AgreementShown();
        }
        // An early notice does not send a new player on in the very frame the bar fills: the count
        // is still 0 here and reaches 1 in the frames below.
        EXPECT_EQ(preload->finished, c.eula ? 1 : 0) << "at the moment the bar is full";
        if (c.when == When::AfterFull)
            for (int i = 0; i < c.notices; ++i) Consent();
        // The waiting auto-play checks every 0.1 s.
        for (int i = 0; i < 10; ++i) {
            Frames(1);
            agreementSeen |= AgreementShown();
        }
        EXPECT_EQ(agreementSeen, c.agreementEverShown);
        EXPECT_EQ(preload->finished, c.finished);
        EXPECT_EQ(starts, c.finished);
        EXPECT_EQ(Stored(SplashLaunchPage::RegistTimeKey) != "<none>", c.registTimeWritten);
    }
}

// The first Play writes the registration time, over any old value; a second press and a consent
// notice after it change nothing.
TEST_F(LaunchPageTest, PlayCountsOnceHoweverOftenItComes) {
    settings->SetString(SplashLaunchPage::RegistTimeKey, "unchanged");
    Open();
    RunUntilContent();
    page->PlayButton()->Press();
    const std::string first = Stored(SplashLaunchPage::RegistTimeKey);
    EXPECT_NE(first, "unchanged");
    // Moves the clock between the presses, so a second write would store a different time and be
    // seen.
    clock->Advance(3);
    page->PlayButton()->Press();
    Consent();
    EXPECT_EQ(Stored(SplashLaunchPage::RegistTimeKey), first);
    EXPECT_EQ(preload->finished, 1);
    EXPECT_EQ(starts, 1);
}

// The page as it opens after an account deletion: no bar and no loads, and Play leads to the
// story. An agreement still in the store does not skip the page, and a page opened past the form
// record must close just the same.
TEST_F(LaunchPageTest, WithoutDataPlayLeadsIntoTheStoryThroughTheBlackTransition) {
    struct Case {
        bool storedAgreement;
        bool onRecord;
    };
    for (const Case& c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.storedAgreement ? "agreement still stored" : "agreement wiped") +
                     (c.onRecord ? "" : ", opened past the form record"));
        TearDown();
        SetUp();
        SetEula(c.storedAgreement);
        Open(false, c.onRecord);
        EXPECT_TRUE(page->DirectSwitchStory());
        EXPECT_FALSE(page->IsLaunching());
        ASSERT_TRUE(AgreementShown()) << "Play is the only way on";
        EXPECT_EQ(preload->begun, 0);

        page->PlayButton()->Press();
        EXPECT_TRUE(settings->GetBool(Constant::Setting::EULA, false));
        // One frame after Play the page is gone and the transition runs, but the scene is not yet
        // asked for; that follows within the next 0.25 s.
        Frames(1);
        EXPECT_FALSE(page->Available()) << "the page closes at once";
        EXPECT_EQ(SceneTransition::Instance()->RunningTransitions(), 1);
        EXPECT_TRUE(scene->switches.empty()) << "the switch waits for the black cover";
        Seconds(0.25);
        ASSERT_EQ(scene->switches.size(), 1u);
        EXPECT_EQ(scene->switches[0].scene, Constant::Config::StoryScene);
        EXPECT_EQ(scene->switches[0].source, Constant::Config::DressUpScene);
        EXPECT_FALSE(scene->switches[0].isHome);
        EXPECT_EQ(scene->switches[0].replay, -1);
        // The default passed is true, so false can come only from a value that Play stored.
        EXPECT_FALSE(settings->GetBool(Constant::Setting::MusicMuted, true));
        EXPECT_EQ(preload->finished, 0) << "no preload is told in this mode";
    }
}

// Checks the texts on the page first, then the table behind them. A language missing from the
// table leaves the template's English in place, as Arabic shows.
TEST_F(LaunchPageTest, TextsFollowTheLanguageAndStayForOthers) {
    struct Case {
        Language language;
        // Any other number is the piece of the policy sentence to read, passed on to PolicyText.
        int policyPiece;  // 0: the play text
        const char* expected;
    };
    const Case cases[] = {
        {Language::English, 0, "TAP TO START"},
        {Language::German, 0, "ZUM STARTEN TIPPEN"},
        {Language::ChineseSimplified, 4, " 用户许可协议 "},
        {Language::French, 4, " EULA "},
        {Language::Arabic, 0, "TAP TO START"},  // not one of the fifteen: the template's text stays
        {Language::Arabic, 2, " Privacy Policy "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        TearDown();
        SetUp();
        // Replaces the English that SetUp chose, before the page opens and fills its texts.
        Framework::Components::Get<Framework::LocalizationComponent>()->SetLanguage(c.language);
        Open();
        RunUntilContent();
        Engine::Text* text = c.policyPiece ? page->PolicyText(c.policyPiece) : page->PlayText();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.expected);
    }

    // Every key in all fifteen languages; the licence link keeps its name but in Chinese.
    const LocationStrsMap& texts = page->Texts();
    EXPECT_EQ(texts.size(), 11u);
    for (auto& [key, byLanguage] : texts) EXPECT_EQ(byLanguage.size(), 15u) << key;
    for (auto& [language, text] : texts.at("policyText_4")) {
        bool chinese = language == Language::ChineseSimplified || language == Language::ChineseTraditional;
        // Compares two truths, so it fails both for a Chinese text left as " EULA " and for
        // another language that has something else.
        EXPECT_EQ(text == " EULA ", !chinese) << static_cast<int>(language);
    }
}

TEST_F(LaunchPageTest, PolicySentenceWiderThanTheScreenMovesToTwoLines) {
    Open();
    RunUntilContent();
    // Gives the layout a few frames to measure the sentence and move its pieces.
    Frames(3);
    // The first line keeps its opening words; the rest follows on the second, in reading order.
    EXPECT_EQ(page->PolicyText(1)->transform()->parent()->gameObject()->name(), "Line1");
    Engine::Transform* line2 = page->PolicyText(2)->transform()->parent();
    ASSERT_EQ(line2->gameObject()->name(), "Line2");
    ASSERT_EQ(line2->childCount(), 4);
    // Piece 2 is child 0 and piece 5 is child 3, so the order on the line is the order of reading.
    for (int i : {2, 3, 4, 5}) EXPECT_EQ(line2->GetChild(i - 2), page->PolicyText(i)->transform()) << i;
}

// Each tap is judged by its gap to the one before: 0.3 s goes on counting, 0.5 s begins again at
// 1.
TEST_F(LaunchPageTest, HiddenGestureCountsQuickTapsOnly) {
    Open();
    auto tap = [&](double gap) {
        clock->Advance(gap);
        page->OnClickWinnerText();
    };
    // The first tap and six quick ones make 7, one short of the eighth that opens the dialog and
    // sets the count back to 0.
    tap(1);
    for (int i = 0; i < 6; ++i) tap(0.3);
    EXPECT_EQ(page->ClickTimes(), 7);
    tap(0.3);
    EXPECT_EQ(page->ClickTimes(), 0) << "the eighth quick tap opens the debug dialog";
    tap(0.3);
    EXPECT_EQ(page->ClickTimes(), 1) << "a new count";
    tap(0.3);
    tap(0.5);
    EXPECT_EQ(page->ClickTimes(), 1) << "a pause of 0.5 s starts again";
}

// Presses the same button twice, first with no server address set and then with a local server, so
// the two outcomes differ by the server's answer alone.
TEST_F(LaunchPageTest, SignInHidesTheButtonsOnlyOnceTheServerLoginSucceeded) {
    auto proxy = std::make_shared<UserProxy>("UserProxy");
    ProxyManager::Instance().RegisterProxy(proxy);
    std::vector<UIFormType> opened;
    // Both hooks are static, and this one writes to a local list, so they must be cleared before
    // the test returns.
    UserLoginEngine::OpenForm = [&](UIFormType form, std::any) { opened.push_back(form); };
    UserLoginEngine::ShowToast = [](const std::string&) {};
    Services::ServiceSettings::Set("signIn", "tokenKey", "launch-page-test-key");
    Services::ServiceSettings::Set("signIn", "latencySeconds", 0.0);
    // A server that answers every login as a new account.
    TestSupport::LocalHttpServer server;
    // Atomic because the handler runs on a thread of the server while the test reads the count.
    std::atomic<int> logins{0};
    server.http.Post("/a/gb/open/user/login", [&](const httplib::Request&, httplib::Response& res) {
        ++logins;
        res.set_content(R"({"data":{"auth_token":"launch-token-1234","login_status":1,"login_type":"apple",)"
                        R"("user_id":"player-7","revision":0},"error_code":0,"msg":""})",
                        "application/json");
    });
    server.Start();
    Open();
    Engine::Transform* login = page->transform()->Find("Login");
    ASSERT_NE(login, nullptr);
    auto buttonsShown = [&] {
        return login->Find("FbLoginButton")->gameObject()->activeSelf() &&
               login->Find("AppleLoginButton")->gameObject()->activeSelf();
    };
    // Offline: the server login fails, the failure dialog opens and the buttons stay.
    login->Find("AppleLoginButton")->gameObject()->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(UserLoginEngine::Instance()->CurrentLoginType(), UserLoginEngine::LoginEngineAppleID);
    EXPECT_EQ(UserLoginEngine::Instance()->CurrentSourceType(), 1);
    // The login answers later, so frames are pumped until the failure dialog is asked for.
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened.front(), UIFormType::LoginFailDialog);
    EXPECT_TRUE(buttonsShown()) << "a failed sign-in leaves the buttons";

    // From here on requests reach the local server.
    NetConstant::ONLINE_URL = server.Url("");
    login->Find("AppleLoginButton")->gameObject()->GetComponent<Engine::Button>()->Press();
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return proxy->IsLoginUser(); }));
    // One request in all: the offline press never got to the server.
    EXPECT_EQ(logins.load(), 1);
    EXPECT_EQ(proxy->Model().loginUserID, "player-7");
    EXPECT_FALSE(buttonsShown());
    // Address, hooks and stored token are shared by the whole process; left behind, they would
    // reach the tests that run later.
    NetConstant::ONLINE_URL.clear();
    UserLoginEngine::OpenForm = nullptr;
    UserLoginEngine::ShowToast = nullptr;
    AuthTokenStore::Clear();
}

// The mail's body gathers values from four places: the level from the preferences, the chapter
// from the user proxy, the version from the application and the model from the device service.
TEST_F(LaunchPageTest, FeedbackMailCarriesLevelChapterVersionAndDevice) {
    auto proxy = std::make_shared<UserProxy>("UserProxy");
    proxy->Model().ChapterID = 3;
    ProxyManager::Instance().RegisterProxy(proxy);
    Engine::Preferences::SetInt("next_level", 7);
    NativeAppBridge::Instance().Init();
    Open();
    // Clears what opening the page may have called, so the single call checked below is the one
    // made by the feedback click.
    Services::ServiceLocator::Native().ClearCalls();
    page->OnFeedbackClick();
    const auto& calls = Services::ServiceLocator::Native().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "SendMail");
    EXPECT_EQ(calls[0].args,
              (std::vector<std::string>{Constant::Config::FeedBack_Email, SplashLaunchPage::FeedbackSubject,
                                        "[Level:7;Chapter:3;Version:" + Engine::Application::version() +
                                            ";Device:" + Services::ServiceLocator::Device().Model() + ";]"}));
}
