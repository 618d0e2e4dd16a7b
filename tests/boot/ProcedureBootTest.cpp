// The game's start-up as it runs: the procedures from the launch through the preload and the scene
// changes to the home scene, on the shipped data (or a copy of it missing a file), on a manual
// clock. The launch page lets the player in by itself here: the shipped consent answer accepts.
#include <httplib.h>
#include <pugixml.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "boot/entry/BuildInfo.h"
#include "boot/entry/BuiltinDataComponent.h"
#include "boot/entry/GameEntry.h"
#include "boot/entry/GameStartUp.h"
#include "boot/entry/MainController.h"
#include "boot/offline/GameOfflineManager.h"
#include "boot/procedure/DownloadBundleUI.h"
#include "boot/procedure/ProcedureBase.h"
#include "boot/procedure/ProcedureCheckResources.h"
#include "boot/procedure/ProcedureDozevScene.h"
#include "boot/procedure/ProcedureDressUpScene.h"
#include "boot/procedure/ProcedureInitResource.h"
#include "boot/procedure/ProcedureLaunch.h"
#include "boot/procedure/ProcedurePreload.h"
#include "boot/procedure/ProcedureUpdateResources.h"
#include "boot/version/NewVersionDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/world/Camera.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/AssetTableXMLProvider.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/io/FileLogHelper.h"
#include "foundations/native/NativeAppBridge.h"
#include "foundations/pool/PoolPrefabBase.h"
#include "foundations/resource/CsvConfigHelper.h"
#include "foundations/sound/SoundExtension.h"
#include "foundations/util/UiHelperExtensions.h"
#include "framework/base/Log.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/objectpool/ReferencePool.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "home/page/MainPageUI.h"
#include "makeover/DressUpDataLoader.h"
#include "makeover/DressUpManager.h"
#include "net/NetworkErrorUI.h"
#include "net/ResBundleInfoStore.h"
#include "net/UserLoginEngine.h"
#include "net/WebImageManager.h"
#include "player/proxy/UserProxy.h"
#include "services/core/ServiceSettings.h"
#include "shell/ShellFixture.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryLineManager.h"
#include "story/StoryManager.h"
#include "support/LocalHttpServer.h"
#include "tracking/GameEventTracker.h"

namespace {

namespace fs = std::filesystem;
using namespace DrelkGame;

using Path = std::vector<std::string>;

// Order in which Frame records the procedures. ProcedureChangeScene appears twice because the
// trace goes through it once into the story and once out of it; Frame folds repeats only when they
// are neighbours.
const Path kNewPlayer = {"ProcedureLaunch", "ProcedurePreload",     "ProcedureChangeScene",
                         "ProcedureStory",  "ProcedureChangeScene", "ProcedureDressUpScene"};
// With a save from an earlier run the story and its second scene change drop out, so four names
// remain instead of six.
const Path kReturningPlayer = {"ProcedureLaunch", "ProcedurePreload", "ProcedureChangeScene",
                               "ProcedureDressUpScene"};

// Fixture for a whole run of the game. SetUp builds a private data folder out of links, Boot
// starts the game on it, Frame steps it and records the procedures in `visited`, and Stop takes it
// down. A case may Stop and Boot several times, changing the data folder or the settings in
// between.
class ProcedureBootTest : public ShellTest {
  protected:
    // The base SetUp has to run first, since `dir` is used on the next line.
    void SetUp() override {
        ShellTest::SetUp();
        data = dir / "data";
        fs::create_directories(data);
        // The shipped data, entry by entry, so a case can take one file away.
        for (const auto& entry : fs::directory_iterator(DRELK_DATA)) {
            const std::string name = entry.path().filename().string();
            // Only these two folders become real folders with one link per file. Any other entry
            // is a single link, so a case that takes a file out of such a folder must first swap
            // the link for a real folder, as the Prefabs and localization cases do.
            if (name == "tables" || name == "scenes") {
                fs::create_directories(data / name);
                // The entries are links, so fs::remove on one deletes the link and leaves the
                // shipped file in place. Cases can put a file back by linking it again.
                for (const auto& file : fs::directory_iterator(entry.path()))
                    fs::create_symlink(file.path(), data / name / file.path().filename());
            } else {
                fs::create_symlink(entry.path(), data / name);
            }
        }
        // Singletons and statics outlive a test in the same process, so the state is cleared
        // before the first Boot as well as after each Stop.
        ResetProcessState();
    }
    void TearDown() override {
        // The game is stopped before the base fixture is torn down, the reverse of SetUp. Stop
        // returns at once if the case has already stopped the game or never booted it.
        Stop();
        ShellTest::TearDown();
    }

    // Puts the process-wide state of the game back to that of a fresh process. A new singleton or
    // static that the boot fills belongs in this list, or one run would leak into the next and the
    // results would depend on test order.
    static void ResetProcessState() {
        // Cases add listeners that hold references to their own local variables, so the event
        // manager must not outlive the run that used them.
        EventManager::DestroyInstance();
        ProxyManager::DestroyInstance();
        NativeAppBridge::DestroyInstance();
        DressUpManager::DestroyInstance();
        DressUpDataLoader::ResetState();
        // The hook a case installs captures its locals by reference. Clearing it here also means
        // that a run after Reboot reports no feature starts.
        ProcedurePreload::s_FeatureStartHook = nullptr;
        AssetTableXMLProvider::Release();
        AssetTable::DestroyInstance();
        GameEventTracker::ResetState();
        UserLoginEngine::ResetState();
        WebImageManager::ResetState();
        SoundExtension::ResetState();
        UiHelperExtensions::SetPreloadFinished(false);
        // -1 is the value for no replay; a chapter id left here would look like a replay to the
        // next run.
        StoryCharacterCatalog::ReplayChapterId = -1;
        StoryLineManager::DestroyInstance();
        Framework::ReferencePool::ClearAll();
        Framework::FrameworkBuilder::ResetFactories();
        Engine::Input::Reset();
    }

    // Starts the game but runs no frame. The data path, the screen size and the bundle records are
    // set before GameStartUp::Start so that they are in place when it runs. The ASSERT returns
    // from Boot alone: after a failed start `running` stays false, and Stop has nothing to undo.
    void Boot(const std::function<void()>& beforeFirstFrame = {}) {
        Engine::Application::SetDataPath(data.string());
        Engine::Screen::SetSize(1125, 2436);
        ResBundleInfoStore::Instance().Load();
        ASSERT_NE(GameStartUp::Start(), nullptr);
        procedures = Framework::Components::Get<Framework::ProcedureComponent>();
        // The hook runs between start-up and the first frame: the components already exist, so
        // settings, language and listeners can be set, and no frame has acted on them yet.
        if (beforeFirstFrame) beforeFirstFrame();
        visited.clear();
        running = true;
    }
    // May be called at any time, also twice or before the first Boot: `running` makes the extra
    // calls do nothing. That lets the table-driven cases begin each pass with Stop, the first pass
    // included.
    void Stop() {
        if (!running) return;
        running = false;
        GameStartUp::Stop();
        // The engine is reset after the game has shut down, and the game's statics last, once
        // neither of the two is running.
        Engine::Runtime::Reset();
        ResetProcessState();
    }
    // A new run of the game on the same save.
    void Reboot() {
        // The preferences are reopened between the runs, so the second run reads what the first
        // one saved. Boot gets no hook here, so listeners of the first run are not added again.
        Stop();
        ReopenPreferences();
        Boot();
    }

    // Empty before the first Boot and while no procedure is current, so it can be used in failure
    // messages at any point.
    std::string Current() const { return procedures ? procedures->CurrentProcedureName() : std::string(); }
    // Frames of these runs read no story: a part that shows a talk is skipped at once, as the
    // skip button does (the story player's own tests read the parts).
    void Frame() {
        // The event goes out ahead of the frame and only while a talk is up; the instance is
        // tested first because the story manager may not exist yet.
        if (Current() == "ProcedureStory" && StoryManager::Instance() &&
            StoryManager::Instance()->CurrentTalk)
            EventManager::Instance().NotifyEvent(Constant::Event::StorySkipButtonClick, {});
        // The name is read after the frame, so `visited` holds the procedure each frame ended in.
        // One that is entered and left within a single frame is not recorded.
        Engine::Runtime::Frame();
        std::string now = Current();
        // Neighbouring repeats are folded: a hundred frames in the preload add one entry, while A,
        // B, A gives three.
        if (!now.empty() && (visited.empty() || visited.back() != now)) visited.push_back(now);
    }
    // Frames until `done`, for at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 90.0) {
        // The limit counts 45 frames to a second, so the default 90 s is 4050 frames. `done` is
        // asked before each frame: a condition that already holds costs no frame, and one that
        // comes true in the last frame is caught by the check after the loop.
        for (int i = 0; i < static_cast<int>(seconds * 45.0); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool RunUntilHome(double seconds = 90.0) {
        // The procedure can be current before its page is open, so both are required. Callers may
        // then use MainPage() without a null check.
        return RunUntil([this] { return Current() == "ProcedureDressUpScene" && MainPage(); }, seconds);
    }
    void Seconds(double seconds) {
        // Runs a fixed number of frames without a condition, for checks that nothing more happens;
        // 2 s is 90 frames.
        for (int i = 0; i < static_cast<int>(seconds * 45.0); ++i) Frame();
    }

    MainPageUI* MainPage() const {
        // Null while the page is not open or the form is of another type, which is what
        // RunUntilHome relies on.
        return dynamic_cast<MainPageUI*>(UIExtension::GetUIForm(UIExtension::UI(), UIFormType::MainPageUI));
    }
    bool FormOpen(UIFormType id) const { return UIExtension::HasUIForm(UIExtension::UI(), id); }
    Framework::SettingComponent* Settings() const {
        return Framework::Components::Get<Framework::SettingComponent>();
    }
    // Looked up anew on each call, since the current procedure changes with each scene change;
    // keep no copy of it across a SwitchScene.
    ProcedureBase* Procedure() const { return ProcedureBase::Current(); }

    // Root of this test's own data folder; changes made here do not reach the shipped data.
    fs::path data;
    Framework::ProcedureComponent* procedures = nullptr;
    // Boot clears it, and cases clear it again to begin the trace at a later moment, such as just
    // before a scene change.
    Path visited;
    bool running = false;
};

TEST_F(ProcedureBootTest, NewPlayerGoesThroughTheStoryHomeAndComesBackStraightHome) {
    // The save is empty at this point, which is what makes this run a new player's.
    Boot();
    ASSERT_TRUE(RunUntilHome()) << "stuck in " << Current();
    EXPECT_EQ(visited, kNewPlayer);

    // Everything the game reaches the framework through is in place.
    EXPECT_TRUE(GameEntry::Base() && GameEntry::Config() && GameEntry::DataTable() && GameEntry::Event() &&
                GameEntry::Localization() && GameEntry::Procedure() && GameEntry::Resource() &&
                GameEntry::Scene() && GameEntry::Setting() && GameEntry::Sound() && GameEntry::UI() &&
                GameEntry::Download() && GameEntry::WebRequest() && GameEntry::BuiltinData());
    ASSERT_NE(GameEntry::BuiltinData()->GetBuildInfo(), nullptr);
    EXPECT_EQ(GameEntry::BuiltinData()->GetBuildInfo()->InternalGameVersion, 1);
    // The limit is read back from the image manager to show that start-up passed the controller's
    // constant on.
    EXPECT_EQ(WebImageManager::ActionLimit(), MainController::kWebImageActionsPerFrame);

    // The home scene as the story's end leaves it: the dress-up screen with the main page over
    // it, which knows the player came from the story; the launch page and its canvas are gone.
    EXPECT_EQ(MainController::CurSceneType, SceneType::DressUpScene);
    EXPECT_EQ(MainController::CurrentPlayingMusicID, 1001);
    EXPECT_TRUE(FormOpen(UIFormType::UIDressMain));
    // Here the last scene is the story; after the reboot below it is the dress-up scene itself,
    // since no story was played.
    EXPECT_EQ(MainPage()->LastSceneId(), static_cast<int32_t>(SceneType::StoryScene));
    EXPECT_FALSE(GameEntry::UI()->HasUIForm(AssetUtility::GetUIPrefab(ProcedurePreload::kLaunchPageAsset)));
    EXPECT_EQ(GameEntry::UI()->InstanceRoot()->Find("LaunchCanvas"), nullptr);
    EXPECT_EQ(ProxyManager::userProxy()->Model().status, UserModel::Status::DressUp);

    // What the launch and the preload stored.
    auto* settings = Settings();
    EXPECT_EQ(settings->GetString(Constant::Setting::Language), "English");
    // The default passed to each GetBool is the opposite of the expected value, so a key that was
    // never stored fails the check instead of passing through its default.
    EXPECT_FALSE(settings->GetBool(Constant::Setting::MusicMuted, true));
    EXPECT_TRUE(settings->GetBool(Constant::Setting::UISoundMuted, false));
    EXPECT_TRUE(settings->GetBool("log_device_active", false));
    EXPECT_FALSE(settings->GetString("user_active_day_date").empty());
    EXPECT_TRUE(settings->GetBool(Constant::Setting::EULA, false));
    EXPECT_TRUE(UiHelperExtensions::PreloadFinished());
    EXPECT_TRUE(DressUpManager::Instance().IsInitialized())
        << "the feature managers start as the preload leaves";

    Reboot();
    ASSERT_TRUE(RunUntilHome()) << "stuck in " << Current();
    EXPECT_EQ(visited, kReturningPlayer);
    EXPECT_EQ(MainPage()->LastSceneId(), static_cast<int32_t>(SceneType::DressUpScene));
    // Ninety more frames at home: a late scene change would add a name to `visited` and fail the
    // second comparison.
    Seconds(2);
    EXPECT_EQ(visited, kReturningPlayer) << "the home scene is where the boot stays";
}

// The loading-progress values as the preload sends them: 0.1 more after each started load (31 of
// them, summed in 32-bit floats), then 0.2 more once the asset table is in.
std::vector<float> ExpectedProgress() {
    std::vector<float> out;
    float p = 0.0f;
    // The sum is stored after the addition, so the list starts at 0.1 and not at 0. The 31st value
    // is about 3.1 and the extra one after the loop about 3.3, 32 entries in total.
    for (int i = 0; i < 31; ++i) out.push_back(p += 0.1f);
    out.push_back(p + 0.2f);
    return out;
}

TEST_F(ProcedureBootTest, TheBootReportsItsProgressStartsTheManagersInOrderAndAReturningPlayerIsQuicklyHome) {
    std::vector<float> progress;
    std::vector<std::string> started;
    // Boot does not clear the hook, so it can be set this early. Stop does clear it, so `started`
    // holds the first run's names alone, even after the Reboot below.
    ProcedurePreload::s_FeatureStartHook = [&](const char* name) { started.emplace_back(name); };
    // Handed to Boot as its hook: a listener added after the first frames could miss the first
    // values.
    auto listen = [&] {
        EventManager::Instance().AddEventListener(
            Constant::Event::LoadingProcess,
            EventDelegate(static_cast<void*>(nullptr), "progress", [&](const EventArgs& args) {
                // any_cast throws when the type differs, so the event must carry a float; a double
                // would not be converted.
                progress.push_back(std::any_cast<float>(args.at(0)));
            }));
    };
    Boot(listen);
    // The secret mask and the file log helper are in place from start-up on.
    EXPECT_TRUE(Framework::Log::UseHelper(FileLogHelper::kTypeName));
    // The cast gives null for any other helper type, so this checks which class is installed and
    // not merely that there is one.
    EXPECT_TRUE(dynamic_cast<CsvConfigHelper*>(
        Framework::Components::Get<Framework::ConfigComponent>()->GetConfigHelper()))
        << "the game reads its configs with its own helper";
    Framework::Log::SetHelper(nullptr);
    Engine::Log::Warning("sent token=abc123xyz to the server");
    // The token's value must not turn up in any captured line, although it was logged as plain
    // text just above.
    EXPECT_EQ(CountLogs("abc123xyz"), 0);
    ASSERT_TRUE(RunUntilHome()) << "stuck in " << Current();
    EXPECT_EQ(progress, ExpectedProgress());
    // Compared as a whole list: a manager that is added, dropped or started in another place fails
    // here, so this list has to change together with the preload's start order.
    EXPECT_EQ(started,
              (std::vector<std::string>{
                  "GlobalVipDataManager.Init", "DressUpDataLoader.LoadTaskListConfig",
                  "StoryLineManager.OnPreloadDone", "DressUpManager.Init",
                  "IAPShopListDataManager.LoadShopInfo", "IAPManager.Initialize",
                  "EnergyCDManager.CheckCountDownData", "EnergyCDManager.CheckThreeMatchGameFail",
                  "LevelSuccessDialog.GrantPendingReward", "PiggyBankManager.Init", "TileThemeManager.Init",
                  "LuckySpinManager.Init", "StoryGiftManager.Init", "SpecialGiftManager",
                  "FailedReportStore.Load", "TileCollectManager.Init", "VibeThemeManager.Init"}));
    EXPECT_EQ(DressUpDataLoader::LastFileIndex(), 4) << "the shipped task list config";
    EXPECT_TRUE(GameOfflineManager::instance()) << "the offline time tracker runs on its scene object";

    // A returning player waits only for the character preload (after 4 s) and the bar's last
    // 0.8 s; the shipped chapter data lets the character load, so nothing waits in vain.
    logs.clear();
    Reboot();
    // Counts the calls of the condition below, which is one more than the frames run, as the
    // condition is asked before each frame.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++frames;
        return Current() == "ProcedureDressUpScene" && MainPage();
    }));
    // 5.5 s at 45 frames a second is 247 after the cast. The two waits named above take 4.8 s, or
    // 216 frames, which leaves about 31 frames for loading and the scene change.
    EXPECT_LE(frames, static_cast<int>(5.5 * 45)) << "home after " << frames / 45.0 << " s";
    EXPECT_EQ(CountLogs("did not preload"), 0);
    EXPECT_EQ(CountLogs("LoadTaskData"), 0);
    // The home scene shows the chapter's character; the tile game moves it to its own layer.
    auto* home = dynamic_cast<ProcedureDressUpScene*>(Procedure());
    ASSERT_TRUE(home && home->Character());
    // The pointer is kept to show later that the tile game receives this very object and not a
    // second copy.
    PoolPrefabBase* shown = home->Character();
    Engine::GameObject* character = shown->gameObject();
    EXPECT_TRUE(character->activeInHierarchy());
    Procedure()->SwitchScene(Constant::Config::DozevScene, false, false, false,
                             Constant::Config::DressUpScene, -1);
    ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedureDozevScene"; }, 30.0));
    // Being the same object matters: the character is handed from scene to scene, so its layer has
    // to be changed on the way in and changed back on the way out.
    ASSERT_EQ(DressUpDataLoader::CurrentCharacter(), shown);
    EXPECT_TRUE(character->activeSelf());
    EXPECT_EQ(character->layer(), ProcedureDozevScene::kCharacterLayer);
    // Parked there, it stays out of every camera of the tile game, so it never covers the board.
    for (Engine::Camera* camera : Engine::Camera::allCameras())
        EXPECT_TRUE(camera->Culls(character)) << camera->gameObject()->name() << " draws the character";
    Procedure()->SwitchScene(Constant::Config::DressUpScene, false, false, false,
                             Constant::Config::DozevScene, -1);
    ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedureDressUpScene"; }, 30.0));
    // Back on layer 0 after the return; left on the tile game's layer it would stay hidden from
    // cameras that cull that layer.
    EXPECT_EQ(character->layer(), 0);
}

TEST_F(ProcedureBootTest, EveryCharacterAndMachineTemplateTheAssetTableNamesLoadsAsAPooledObject) {
    Boot();
    ASSERT_TRUE(RunUntilHome()) << "stuck in " << Current();
    pugi::xml_document doc;
    // Read straight from the shipped XML and not through AssetTable, so the list of rows does not
    // depend on the code under test.
    ASSERT_TRUE(doc.load_file((fs::path(DRELK_DATA) / "tables" / "AssetTable.xml").c_str()));
    int checked = 0;
    for (pugi::xml_node node : doc.child("AssetTable").children("AssetInfo")) {
        std::string bundle = node.attribute("BDN").as_string();
        // rfind with position 0 matches only at the start of the string: a bundle name that begins
        // with "characters" passes, one that has the word further in is skipped.
        if (bundle.rfind("characters", 0) != 0) continue;
        int32_t id = node.attribute("AID").as_int();
        // Names the asset id in the failure output, as the same checks run once per row.
        SCOPED_TRACE(id);
        auto info = AssetTable::AssetInfoByAssetID(id);
        ASSERT_TRUE(info);
        auto asset =
            GameEntry::Resource()->LoadAssetSync(info->ProjectPath(), Framework::AssetKind::Template);
        ASSERT_TRUE(asset && asset->Template()) << info->ProjectPath();
        // The checks run on a copy, since the loaded template is what further copies are made
        // from.
        Engine::GameObject* copy = Engine::Instantiate(asset->Template());
        auto* pooled = copy ? copy->GetComponent<PoolPrefabBase>() : nullptr;
        ASSERT_TRUE(pooled);
        // The id on the prefab must agree with the table row that led to it.
        EXPECT_EQ(pooled->AssetId, id);
        // Destroyed at once and not at the end of a frame, because no frame runs inside this loop.
        Engine::Object::DestroyImmediate(copy);
        ++checked;
    }
    // Guards against a loop that passes because it matched nothing. The number has to follow the
    // table when matching rows are added or removed.
    EXPECT_EQ(checked, 12);
}

TEST_F(ProcedureBootTest, WithoutTheLaunchPageTheProgressStillCountsAndTheAgreementIsStored) {
    // The data without the launch page's template.
    fs::remove(data / "Prefabs");
    // Prefabs was a single link and is now a real folder. Only its UI part is linked again, with
    // the launch page left out.
    fs::create_directories(data / "Prefabs" / "UI");
    for (const auto& f : fs::directory_iterator(fs::path(DRELK_DATA) / "Prefabs" / "UI"))
        if (f.path().filename() != "UILaunchPage#10999.json")
            fs::create_symlink(f.path(), data / "Prefabs" / "UI" / f.path().filename());
    std::vector<float> progress;
    Boot([&] {
        EventManager::Instance().AddEventListener(
            Constant::Event::LoadingProcess,
            EventDelegate(static_cast<void*>(nullptr), "progress", [&](const EventArgs& args) {
                progress.push_back(std::any_cast<float>(args.at(0)));
            }));
    });
    // Leaving the preload is not enough as a test, since the launch comes before it and has
    // another name too. More than two entries means launch and preload are both behind and a third
    // procedure has begun.
    ASSERT_TRUE(RunUntil([this] {
        return Current() != "ProcedurePreload" && !visited.empty() && visited.size() > 2;
    })) << "stuck in "
        << Current();
    // The same values as with the page: the preload sends them whether or not a launch page is
    // there to show them.
    EXPECT_EQ(progress, ExpectedProgress());
    EXPECT_TRUE(Settings()->GetBool(Constant::Setting::EULA, false))
        << "every way into the game stores the agreement first";
}

TEST_F(ProcedureBootTest, APreloadThatCannotLoadIsRetriedThenGivenUpAndTheGameStillGetsHome) {
    struct Case {
        const char* file;     // taken away from the data's tables, in each form it ships in
        const char* flag;     // the load given up
        const char* message;  // the log line of each try
    };
    for (const Case& c :
         {Case{"Sound", "DataTable.Sound", "Can not load data table 'Sound'"},
          Case{"GlobalConfig", "Config.GlobalConfig", "Can not load config 'GlobalConfig'"}}) {
        SCOPED_TRACE(c.file);
        // Ends the previous pass before the data changes; on the first pass there is nothing to
        // stop.
        Stop();
        std::vector<fs::path> removed;
        // The paths are collected first and removed afterwards, because whether a directory
        // iterator notices changes made during the walk is unspecified. stem() drops the
        // extension, so the different forms of one table are all found.
        for (const auto& f : fs::directory_iterator(data / "tables"))
            if (f.path().stem() == c.file) removed.push_back(f.path());
        // Without this a renamed table would leave the data whole, and the failure would show up
        // much later as missing log lines.
        ASSERT_FALSE(removed.empty());
        for (const fs::path& f : removed) fs::remove(f);
        logs.clear();
        Boot();
        ASSERT_TRUE(RunUntilHome()) << "stuck in " << Current();
        // One line per try, so the count is the number of tries; the give-up line below comes
        // once, after the last of them.
        EXPECT_EQ(CountLogs(c.message), ProcedurePreload::kMaxLoadAttempts);
        EXPECT_EQ(CountLogs(std::string(c.flag) + " is given up"), 1);
        // The links are put back so that the next pass lacks its own file alone.
        for (const fs::path& f : removed)
            fs::create_symlink(fs::path(DRELK_DATA) / "tables" / f.filename(), f);
    }
}

TEST_F(ProcedureBootTest, ASceneChangeThatCannotCompleteEndsAtTheHomePage) {
    Boot();
    ASSERT_TRUE(RunUntilHome());
    struct Case {
        const char* sceneKey;
        const char* removeFile;  // nullptr: the data stays whole
        const char* why;
    };
    // Three ways for a change to fail: the scene file is missing, the scene has no procedure, and
    // the key has no row. Each has its own log text but ends in the same place.
    for (const Case& c :
         {Case{Constant::Config::DozevScene, "scenes/DozevGameScene.json", "did not load; going to the home"},
          Case{Constant::Config::MakeUpScene, nullptr, "has no procedure; going to the home"},
          Case{"Scene.NoSuchScene", nullptr, "has no scene row; going to the home"}}) {
        SCOPED_TRACE(c.sceneKey);
        // The game is already running, so the missing file is met when the scene is loaded for
        // this change.
        if (c.removeFile) fs::remove(data / c.removeFile);
        logs.clear();
        // Cleared before the request so that the trace holds this change alone, without the way to
        // the home scene.
        visited.clear();
        Procedure()->SwitchScene(c.sceneKey, false, false, false, Constant::Config::DressUpScene, -1);
        // The change begins inside SwitchScene, before any frame runs; that is why the request
        // that follows meets a change already under way.
        ASSERT_EQ(Current(), "ProcedureChangeScene");
        // A second request while the change runs is dropped.
        Procedure()->SwitchScene(Constant::Config::StoryScene, false, false, false,
                                 Constant::Config::DressUpScene, -1);
        // Waits for the home page form as well as the procedure, since the checks below are about
        // the page that ends up open.
        ASSERT_TRUE(RunUntil(
            [this] { return Current() == "ProcedureDressUpScene" && FormOpen(UIFormType::UIHomePageMain); },
            60.0));
        // No ProcedureStory in the trace: this also proves that the second request was dropped and
        // not merely delayed.
        EXPECT_EQ(visited, Path({"ProcedureChangeScene", "ProcedureDressUpScene"}));
        EXPECT_EQ(CountLogs(c.why), 1);
        EXPECT_TRUE(dynamic_cast<ProcedureDressUpScene*>(Procedure())->IsHomePage());
        if (c.removeFile) fs::create_symlink(fs::path(DRELK_DATA) / c.removeFile, data / c.removeFile);
    }
}

TEST_F(ProcedureBootTest, AReplayedChapterThatCannotPlayGoesHomeAndMovesNothingOn) {
    // Chapters 5 and 4 ship no story part (at an even and an odd place of the line); chapter 9 has
    // no row at all. None of them can play.
    Boot();
    ASSERT_TRUE(RunUntilHome());
    // Counting from 0, chapter 5 is at place 2 and chapter 4 at place 3, so both parities are
    // covered. Chapter 9 is not in the line at all.
    ProxyManager::userProxy()->Model().StoryLineConfig = {1, 2, 5, 4};
    struct Case {
        int32_t chapter;
        const char* lands;  // procedure after the story
        bool directoryShown;
    };
    // A part that cannot play goes home and moves nothing on, whatever its place in the line (no
    // directory shown, no replay kept).
    for (const Case& c : {Case{5, "ProcedureDressUpScene", false}, Case{4, "ProcedureDressUpScene", false},
                          Case{9, "ProcedureDressUpScene", false}}) {
        SCOPED_TRACE(c.chapter);
        int shown = 0;
        // Kept in a variable because the same delegate is needed to remove the listener at the end
        // of the pass. It refers to `shown`, which lives for one pass, so it must be gone before
        // the next begins.
        EventDelegate count(static_cast<void*>(nullptr), "count-608",
                            [&shown](const EventArgs&) { ++shown; });
        EventManager::Instance().AddEventListener(Constant::Event::StoryDirsytemPanelShow, count);
        visited.clear();
        // For the story the last argument is the chapter to replay; the plain scene changes in
        // this file pass -1 there.
        Procedure()->SwitchScene(Constant::Config::StoryScene, true, false, false,
                                 Constant::Config::DressUpScene, c.chapter);
        // The part plays (and is skipped) or, for a chapter without one, cannot play and ends.
        ASSERT_TRUE(RunUntil([&] { return Current() == c.lands && visited.size() >= 4; }, 60.0)) << Current();
        EXPECT_EQ(visited, Path({"ProcedureChangeScene", "ProcedureStory", "ProcedureChangeScene", c.lands}));
        EXPECT_EQ(shown, c.directoryShown ? 1 : 0);
        // A kept replay is expected only for a row that lands in the chapter finish scene. The
        // rows above land at home, so each expects -1.
        EXPECT_EQ(StoryCharacterCatalog::ReplayChapterId,
                  c.lands == std::string("ProcedureChapterFinishScene") ? c.chapter : -1);
        EXPECT_EQ(ProxyManager::userProxy()->Model().status, UserModel::Status::DressUp)
            << "a replay keeps the status";
        EventManager::Instance().RemoveEventListener(Constant::Event::StoryDirsytemPanelShow, count);
        if (Current() != "ProcedureDressUpScene") {
            Procedure()->SwitchScene(Constant::Config::DressUpScene, false, false, false,
                                     Constant::Config::DressUpScene, -1);
            ASSERT_TRUE(RunUntilHome(30.0));
        }
    }
}

TEST_F(ProcedureBootTest, TheLaunchSettlesTheLanguage) {
    using Framework::Language;
    struct Case {
        Language device;
        const char* stored;  // nullptr: nothing stored
        const char* expected;
    };
    // The rows in turn: a supported device language is taken, an unsupported one becomes English,
    // a stored choice beats the device, and a stored name that is no known language falls back to
    // the device, so "Klingon" on a German device gives German.
    for (const Case& c :
         {Case{Language::Japanese, nullptr, "Japanese"}, Case{Language::Arabic, nullptr, "English"},
          Case{Language::French, "Korean", "Korean"}, Case{Language::German, "Klingon", "German"},
          Case{Language::ChineseTraditional, nullptr, "ChineseTraditional"}}) {
        SCOPED_TRACE(c.expected);
        Stop();
        Boot([&] {
            // Must happen in the hook: the launch settles the language in the first frames.
            Framework::Components::Get<Framework::LocalizationComponent>()->SetLanguage(c.device);
            if (c.stored)
                Settings()->SetString(Constant::Setting::Language, c.stored);
            else
                Settings()->RemoveSetting(Constant::Setting::Language);
        });
        // One second is 45 frames. The checks then run in the preload, after the launch has
        // settled the language.
        ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedurePreload"; }, 1.0));
        // The result is checked in both places: the stored setting, which the next run reads, and
        // the language the localization uses now.
        EXPECT_EQ(Settings()->GetString(Constant::Setting::Language), c.expected);
        EXPECT_EQ(std::string(Framework::LanguageName(GameEntry::Localization()->GetLanguage())), c.expected);
    }
    // Nothing told by the framework: the phone service's language is the new player's.
    for (auto [device, expected] :
         {std::pair{"German", "German"}, std::pair{"Thai", "Thai"},
          std::pair{"Portuguese", "PortuguesePortugal"}, std::pair{"Arabic", "English"}}) {
        SCOPED_TRACE(device);
        Stop();
        Boot([&] {
            Services::ServiceSettings::Set("device", "systemLanguage", device);
            Settings()->RemoveSetting(Constant::Setting::Language);
        });
        ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedurePreload"; }, 1.0));
        EXPECT_EQ(Settings()->GetString(Constant::Setting::Language), expected);
    }
    // The service setting is not among the things ResetProcessState clears, so it is set to
    // English here before anything else can read the last row's value.
    Services::ServiceSettings::Set("device", "systemLanguage", "English");
    struct Variant {
        Language language;
        const char* variant;
    };
    // Japanese gives the same variant as Simplified Chinese, while the other four languages each
    // have a different one.
    for (const Variant& v :
         {Variant{Language::ChineseSimplified, "zh-cn"}, Variant{Language::ChineseTraditional, "zh-tw"},
          Variant{Language::English, "en-us"}, Variant{Language::Korean, "ko-kr"},
          Variant{Language::Japanese, "zh-cn"}})
        EXPECT_EQ(ProcedureLaunch::VariantOf(v.language), v.variant);
}

// A stored language whose dictionary does not load at start would leave every text without its
// words: the game starts in English, says so once, and keeps the player's choice.
TEST_F(ProcedureBootTest, AStoredLanguageWhoseDictionaryDoesNotLoadStartsInEnglish) {
    // Removes the link to the whole folder, then builds a real folder of links, so that one
    // dictionary can be replaced by itself.
    fs::remove(data / "localization");
    fs::create_directories(data / "localization");
    for (const auto& file : fs::directory_iterator(fs::path(DRELK_DATA) / "localization"))
        fs::create_symlink(file.path(), data / "localization" / file.path().filename());
    const fs::path german = data / "localization" / "uiText_German.csv";
    // In the first text the byte C3 opens a two-byte UTF-8 sequence, but "(" cannot continue it.
    // The rows before it are well formed, so a loader that kept what it had read so far would show
    // German words. The null entry stands for no file at all.
    for (const char* broken :
         std::initializer_list<const char*>{"Key|Value\n31001|Einstellungen\n30008|\xC3(\n", nullptr}) {
        SCOPED_TRACE(broken ? "not UTF-8" : "missing");
        Stop();
        // The link must go before the new text is written: opening it for writing would follow it
        // and overwrite the shipped dictionary.
        fs::remove(german);
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before Boot reads it.
        if (broken) std::ofstream(german, std::ios::binary) << broken;
        logs.clear();
        Boot([&] { Settings()->SetString(Constant::Setting::Language, "German"); });
        ASSERT_TRUE(RunUntilHome()) << "stuck in " << Current();
        EXPECT_EQ(GameEntry::Localization()->GetLanguage(), Framework::Language::English);
        // The English word proves that the English dictionary was really loaded, and that the
        // well-formed German row for the same key was not kept.
        EXPECT_EQ(GameEntry::Localization()->GetString("31001"), "Settings");
        EXPECT_EQ(CountLogs("fall back to English"), 1);
        EXPECT_EQ(Settings()->GetString(Constant::Setting::Language), "German") << "the choice is kept";
    }
}

// The download progress of a resource update reads in the player's language: the dictionary's
// line once it is read, the launch page's own word while the update runs before it.
TEST_F(ProcedureBootTest, TheDownloadProgressReadsInThePlayersLanguageWithOrWithoutTheDictionary) {
    struct Case {
        const char* language;
        const char* dictionary;
        const char* launchWord;
    };
    // The two sources format the number differently, which shows which one was used: the German
    // dictionary has a space before the percent sign, the Turkish one puts the sign in front. For
    // Japanese both give the same text, so that row cannot tell them apart.
    for (const Case& c : {Case{"German", "Wird geladen... (40 %)", "Wird geladen...(40%)"},
                          Case{"Japanese", "読み込み中...(40%)", "読み込み中...(40%)"},
                          Case{"Turkish", "Yükleniyor... (%40)", "Yükleniyor...(40%)"}}) {
        SCOPED_TRACE(c.language);
        Stop();
        Boot([&] { Settings()->SetString(Constant::Setting::Language, c.language); });
        ASSERT_TRUE(RunUntilHome()) << "stuck in " << Current();
        EXPECT_EQ(DownloadBundleUI::ProgressLine(40), c.dictionary);
        // Emptying the loaded strings brings back the situation of an update that runs before the
        // dictionary is read, without another boot.
        GameEntry::Localization()->RemoveAllRawStrings();
        EXPECT_EQ(DownloadBundleUI::ProgressLine(40), c.launchWord);
    }
}

// A plain TEST: the component works on a bare object, so no game is started.
TEST(ProcedureBootBuildInfoTest, ReadsTheFileOrLeavesTheInfoUnset) {
    struct Case {
        std::optional<std::string> text;
        bool parsed;
    };
    // Refused as a whole, with no partial info: no text, empty text, a list at the top, a number
    // as the version text, and a version number too large for 32 bits (2147483648 is one above the
    // maximum). The last row passes and shows that an unknown key is ignored.
    for (const Case& c :
         {Case{std::nullopt, false}, Case{"", false}, Case{"[1, 2]", false},
          Case{R"({"GameVersion": 7})", false}, Case{R"({"InternalGameVersion": 1e30})", false},
          Case{R"({"InternalGameVersion": 2147483648})", false},
          Case{R"({"GameVersion": "1.2.3", "x": [[[[1]]]]})", false},
          Case{R"({"GameVersion": ")" + std::string(64 * 1024, 'v') + "\"}", false},
          Case{R"({"GameVersion": "1.2.3", "InternalGameVersion": 123, "Extra": true})", true}}) {
        SCOPED_TRACE(c.text.value_or("(no file)"));
        Engine::GameObject* host = Engine::GameObject::Create("Builtin");
        auto* builtin = host->AddComponent<BuiltinDataComponent>();
        builtin->SetBuildInfoTextAsset(c.text);
        builtin->InitBuildInfo();
        ASSERT_EQ(builtin->GetBuildInfo() != nullptr, c.parsed);
        if (c.parsed) {
            EXPECT_EQ(builtin->GetBuildInfo()->GameVersion, "1.2.3");
            EXPECT_EQ(builtin->GetBuildInfo()->InternalGameVersion, 123);
            // The passing text has no such key; a missing address reads as empty and does not
            // refuse the file.
            EXPECT_EQ(builtin->GetBuildInfo()->AndroidAppUrl, "");
        }
        Engine::Object::DestroyImmediate(host);
    }
}

// Bundle downloads at start-up, from a stand-in server on this machine.
class ProcedureBootBundleTest : public ProcedureBootTest {
  protected:
    void SetUp() override {
        ProcedureBootTest::SetUp();
        server.ServeFiles("/b/", served);
        server.Start();
    }
    void TearDown() override {
        // The game stops before the server, so no download is still running when the server goes.
        // The base TearDown calls Stop again, which then does nothing.
        Stop();
        server.Stop();
        ProcedureBootTest::TearDown();
    }
    // Describes one bundle as the update list carries it. The parameter `served` is the name on
    // the server and hides the member of the same name, hence `this->served` below.
    ResBundleInfo Bundle(int32_t id, const std::string& file, const std::string& served, int64_t size = -1,
                         const std::string& sha = {}) {
        ResBundleInfo b;
        b.resource_id = id;
        b.resource_filename = file;
        b.resource_url = server.Url("/b/" + served);
        b.version = 2;
        // -1 means the true length, 12 bytes for "one". A name the server lacks needs an explicit
        // size: the map's [] would otherwise add an empty entry for it.
        b.resource_size = size >= 0 ? size : static_cast<int64_t>(this->served[served].size());
        b.resource_sha256 = sha;
        return b;
    }
    // Runs the update procedure on `list` (as the check hands it over) until it has moved on.
    void Update(const std::vector<ResBundleInfo>& list) {
        Framework::ProcedureOwner* fsm = procedures->ProcedureFsm();
        ASSERT_NE(fsm, nullptr);
        // The list has to be in the state machine's data before the state changes, where the
        // update finds what the check normally leaves.
        fsm->SetData(ProcedureCheckResources::kUpdatableList, list);
        visited.clear();
        fsm->ChangeState<ProcedureUpdateResources>();
        // The change of state happened outside Frame, which would otherwise be the one to record
        // it.
        visited.push_back(Current());
        // Measured in real time and not in game time: the downloads travel over real sockets,
        // while the frames run on a manual clock and could use up any game-time limit before the
        // first byte arrives.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Current() == "ProcedureUpdateResources" && std::chrono::steady_clock::now() < deadline) {
            Frame();
            // Gives the server and download threads time to work between frames instead of
            // spinning on the main thread.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    std::string ReadWrite(const std::string& file) const {
        return GameEntry::Resource()->ReadWritePath() + "/" + file;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return in ? ss.str() : "<none>";
    }
    static void Write(const std::string& path, const std::string& text) {
        // The parent folders are made as needed; one case uses this to create a folder in the
        // place of a file.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Declared ahead of the server, so the server is destroyed first and the map outlives it.
    std::map<std::string, std::string> served{{"one", "first bundle"}, {"two", "the second bundle"}};
    TestSupport::LocalHttpServer server;
};

TEST_F(ProcedureBootBundleTest, BundlesReplaceTheInstalledFilesOnlyWhenEveryDownloadChecksOut) {
    const std::string sha1 = Framework::HashBytes("first bundle", Framework::HashAlgorithm::Sha256);
    struct Case {
        const char* name;
        std::vector<ResBundleInfo> list;
        bool stored;  // the downloads replaced the old files and were recorded
        int rounds;   // download rounds run
    };
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedurePreload"; }, 1.0));
    // Built only now because Bundle asks the running server for its address. In the failing rows
    // with two bundles the first one is good, which shows that one bad download holds back the
    // whole set. The wrong size is 5 against the real 17 bytes.
    const std::vector<Case> cases = {
        {"all good, one with its digest",
         {Bundle(1, "one.bundle", "one", -1, sha1), Bundle(2, "two.bundle", "two")},
         true,
         1},
        {"a size that does not match",
         {Bundle(1, "one.bundle", "one"), Bundle(2, "two.bundle", "two", 5)},
         false,
         ProcedureUpdateResources::kMaxRounds},
        {"a digest that does not match",
         {Bundle(1, "one.bundle", "one", -1, std::string(64, '0'))},
         false,
         ProcedureUpdateResources::kMaxRounds},
        {"a bundle the server lacks",
         {Bundle(1, "one.bundle", "one"), Bundle(2, "two.bundle", "missing", 3)},
         false,
         ProcedureUpdateResources::kMaxRounds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case replaces both files, so the old contents are written again before each
        // case.
        Write(ReadWrite("one.bundle"), "old one");
        Write(ReadWrite("two.bundle"), "old two");
        // The stored records are deleted and then loaded again, so the store in memory starts
        // empty as well and the count below belongs to this case.
        Engine::Preferences::DeleteKey(ResBundleInfoStore::kKey);
        ResBundleInfoStore::Instance().Load();

        Update(c.list);
        auto* update = procedures->GetProcedure<ProcedureUpdateResources>();
        EXPECT_EQ(visited, Path({"ProcedureUpdateResources", "ProcedureInitResource"}))
            << "start-up goes on either way";
        // A good set takes a single round; a bad one is tried again until kMaxRounds and then
        // given up.
        EXPECT_EQ(update->Round(), c.rounds);
        EXPECT_EQ(update->GaveUp(), !c.stored);
        EXPECT_EQ(Read(ReadWrite("one.bundle")), c.stored ? "first bundle" : "old one");
        // A list with a single bundle never touches the second file, so the new text is expected
        // only when the list holds both.
        EXPECT_EQ(Read(ReadWrite("two.bundle")),
                  c.stored && c.list.size() > 1 ? "the second bundle" : "old two");
        EXPECT_EQ(ResBundleInfoStore::Instance().Records().size(), c.stored ? c.list.size() : 0u);
        // No partial download or copy moved aside may stay behind: whatever is left in the folder
        // must have the .bundle extension.
        for (const auto& f : fs::directory_iterator(GameEntry::Resource()->ReadWritePath()))
            EXPECT_EQ(f.path().extension(), ".bundle") << "left behind: " << f.path();
    }
}

// The new files replace the installed ones as one set: when one cannot move in, every file is put
// back as it was. The network error panel shows once for the failed rounds and goes with them.
TEST_F(ProcedureBootBundleTest, ABundleThatCannotMoveInLeavesTheWholeSetAsItWasAndThePanelShowsOnce) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedurePreload"; }, 1.0));
    // Made late (after the first scene), or at once by the update, as here.
    GameStartUp::MakeStartUpPanels();
    NetworkErrorUI* panel = NetworkErrorUI::Instance();
    ASSERT_TRUE(panel) << "the start-up scene carries the network error panel";
    ASSERT_TRUE(DownloadBundleUI::Instance()) << "and the download progress";
    ASSERT_TRUE(NewVersionDialog::Instance()) << "and the new version dialog";
    // Counts the active children of the panel, as its parts and not just the panel object have to
    // be hidden at this point.
    int shown = 0;
    for (size_t i = 0; i < panel->gameObject()->childCount(); ++i)
        shown += panel->gameObject()->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 0) << "hidden until a round fails";

    Write(ReadWrite("one.bundle"), "old one");
    Write(ReadWrite("two.bundle"), "old two");
    // The old second file cannot step aside: its aside name is taken by a folder that is not empty.
    Write(ReadWrite(std::string("two.bundle") + ProcedureUpdateResources::kOldSuffix) + "/keep", "x");
    // Both downloads are good, so the failure comes from the move alone. The first file has
    // already changed places when the second one fails, and that is what makes putting it back
    // necessary.
    Update({Bundle(1, "one.bundle", "one"), Bundle(2, "two.bundle", "two")});
    auto* update = procedures->GetProcedure<ProcedureUpdateResources>();
    EXPECT_TRUE(update->GaveUp());
    EXPECT_EQ(Read(ReadWrite("one.bundle")), "old one") << "the first file was put back";
    EXPECT_EQ(Read(ReadWrite("two.bundle")), "old two");
    EXPECT_EQ(ResBundleInfoStore::Instance().Records().size(), 0u);
    // The blocked move is met again in each round, so the message comes kMaxRounds times.
    EXPECT_EQ(CountLogs("could not be moved into place"), ProcedureUpdateResources::kMaxRounds);
    EXPECT_FALSE(panel->IsShown()) << "the panel goes when the procedure does";
    // The folder is not empty, so it takes remove_all to clear it away.
    fs::remove_all(ReadWrite(std::string("two.bundle") + ProcedureUpdateResources::kOldSuffix));
}

// With the remote switch off the check asks nobody and hands over to the initialisation, which
// initialises the resources and goes on to the preload; a bundle with no stored record uses the
// shipped copy.
TEST_F(ProcedureBootBundleTest, TheCheckWithTheSwitchOffGoesStraightThroughTheInitialisation) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedurePreload"; }, 1.0));
    // A precondition and not a result: with the switch on, the check would take another path and
    // the expectations below would not apply.
    ASSERT_FALSE(procedures->GetProcedure<ProcedureCheckResources>()->EnableRemoteUpdate());
    int requests = 0;
    // The logger runs once for each request the server answers, so the count stays at 0 if nothing
    // is asked of it.
    server.http.set_logger([&](const httplib::Request&, const httplib::Response&) { ++requests; });
    visited.clear();
    // The game has already passed to the preload, so the check is entered by hand and its name
    // recorded by hand, as in Update.
    procedures->ProcedureFsm()->ChangeState<ProcedureCheckResources>();
    visited.push_back(Current());
    ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedurePreload"; }, 10.0)) << Current();
    EXPECT_EQ(visited, Path({"ProcedureCheckResources", "ProcedureInitResource", "ProcedurePreload"}));
    EXPECT_EQ(requests, 0);
    Engine::Preferences::DeleteKey(ResBundleInfoStore::kKey);
    ResBundleInfoStore::Instance().Load();
    // With the records deleted, the answer depends on the shipped copy alone: true exactly when
    // the file has a shipped version, that is 0 or higher.
    EXPECT_EQ(ProcedureInitResource::CheckIfUseLocalVersion("AssetsRelation.dat"),
              GameEntry::Resource()->ShippedVersion("AssetsRelation.dat") >= 0);
}

TEST_F(ProcedureBootBundleTest, AFileNameThatWouldLeaveTheResourceFolderIsRefused) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Current() == "ProcedurePreload"; }, 1.0));
    // One name climbs out directly, one is absolute, and one looks like a subfolder but resolves
    // to "../escape.bundle".
    for (const char* name : {"../escape.bundle", "/tmp/escape.bundle", "sub/../../escape.bundle"}) {
        SCOPED_TRACE(name);
        logs.clear();
        Update({Bundle(1, name, "one"), Bundle(2, "two.bundle", "two")});
        // Refused once per update and not once per round, so a bad name does not use up the
        // download rounds.
        EXPECT_EQ(CountLogs("is not inside the resource folder"), 1);
        EXPECT_FALSE(
            fs::exists(fs::path(GameEntry::Resource()->ReadWritePath()).parent_path() / "escape.bundle"));
        EXPECT_FALSE(fs::exists("/tmp/escape.bundle"));
        // Unlike a failed download, a refused name is left out of the set and does not hold the
        // others back.
        EXPECT_EQ(Read(ReadWrite("two.bundle")), "the second bundle") << "the other bundles still come";
        EXPECT_EQ(ResBundleInfoStore::Instance().GetLocalVersion("two.bundle"), 2);
        // -1 means no record: the refused bundle must not be noted as installed, whereas the other
        // one is recorded with the version 2 that Bundle gives it.
        EXPECT_EQ(ResBundleInfoStore::Instance().GetLocalVersion(name), -1);
    }
}

}  // namespace
