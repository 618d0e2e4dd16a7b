/*
 * Runs the scene covers (purple, black, wardrobe) against a framework built on a small data folder
 * and measures in game time when they change the scene, wait and lift. A test starts a transition
 * with a block that changes the scene, then steps frames until a condition holds and compares the
 * elapsed seconds with the expected sum of phases. Withholding the scene, the story assets or the
 * wardrobe's report makes the transition time out, and the log, the fallback and the home switch
 * show how it recovers. The fallback and the data path are static state, so the fixture puts them
 * back around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "boot/entry/AreaHooks.h"
#include "boot/launch/ShellLaunchComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "foundations/tables/DRScene.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/LoaderComponents.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "makeover/PrefabPoolManager.h"
#include "player/tables/DRStoryTaskDB.h"
#include "services/ServiceLocator.h"
#include "shell/ShellFixture.h"
#include "shell/constant/Constant.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"

using namespace DrelkGame;

namespace {

// These are config keys, not scene names: SetUp maps each one to an id, and the id to a row of the
// scene table.
constexpr const char* kStory = Constant::Config::StoryScene;
constexpr const char* kHome = Constant::Config::DressUpScene;
constexpr const char* kLevel = Constant::Config::DozevScene;
// Time tolerances are counted in these steps: 2 * kFrame is about 0.044 s, since a phase can only
// end on a frame.
constexpr double kFrame = 1.0 / 45.0;

// Stands in as the current procedure and writes each switch down as one string, such as "<scene>
// home from <source> -1", so that a test can compare the target, the home flag, the source and the
// chapter at once. It loads nothing itself.
class HomeSwitcher : public Framework::ProcedureBase, public ISceneSwitcher {
  public:
    void SwitchScene(const std::string& sceneKey, bool, bool isHome, bool, const std::string& sourceSceneKey,
                     int replayChapterId) override {
        calls.push_back(sceneKey + (isHome ? " home" : "") + " from " + sourceSceneKey + " " +
                        std::to_string(replayChapterId));
    }
    std::vector<std::string> calls;
};

// Holds the data folder, the framework components and the log of scene changes that the tests
// share. The component pointers are valid only after SetUp has built the framework.
class SceneTransitionTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Services::ServiceLocator::Reset();
        data = dir / "data";
        for (const char* overlay :
             {"PurpleTransitionCanvas", "BlackTransitionCanvas", "WardrobeTransitionCanvas"})
            Copy(std::string("Prefabs/UI/") + overlay + ".json");
        // The purple cover's picture and its hopping tiles.
        for (const char* art :
             {"atlas/Transition.json", "atlas/Transition.png", "templates/transition/TileHop.json"})
            Copy(art);
        // The raw string is split around the name, so StoryScene gives {"version": 1, "roots":
        // [{"name": "StorySceneRoot"}]}, a scene with a single root object.
        for (const char* scene : {"StoryScene", "DressUpScene", "DozevGameScene"})
            Write(std::string("scenes/") + scene + ".json",
                  std::string(R"({"version": 1, "roots": [{"name": ")") + scene + R"(Root"}]})");
        // Kept before it is replaced, because TearDown has to restore the path for tests that run
        // later in the same process.
        m_OldData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(data.string());
        Engine::RegisterEngineComponents();
        RegisterShellLaunchComponents();
        RegisterAreaHooks();
        Framework::InstallLoaderComponents();
        Framework::FrameworkBuilder::Build();
        auto* procedures = Framework::Components::Get<Framework::ProcedureComponent>();
        switcher = procedures->AddProcedure<HomeSwitcher>();
        // Makes the recorder the entrance procedure; the frame that follows lets it start, as the
        // test without a fallback needs it to be the current one.
        procedures->SetEntranceProcedure<HomeSwitcher>();
        Frames(1);
        scenes = Framework::Components::Get<Framework::SceneComponent>();
        auto* config = Framework::Components::Get<Framework::ConfigComponent>();
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        ASSERT_TRUE(scenes && config && tables);
        // The ids tie the keys to the table rows loaded below: kLevel has id "2", and row 2 names
        // DozevGameScene, one of the scene files written above.
        for (auto [key, id] : {std::pair{kLevel, "2"}, std::pair{kHome, "3"}, std::pair{kStory, "5"}})
            config->AddConfig(key, id);
        ASSERT_TRUE(tables->Manager().LoadDataTable<DRScene>(
            "", "Scene.txt", std::string_view("|2|DozevGameScene|0\n|3|DressUpScene|0\n|5|StoryScene|0\n")));
        transition = SceneTransition::Instance();
        SceneTransition::SetSceneFallback(nullptr);
    }
    void TearDown() override {
        // Fallbacks set by the tests capture locals of the test body by reference, so none may
        // stay installed after the test ends.
        SceneTransition::SetSceneFallback(nullptr);
        Framework::FrameworkBuilder::ResetFactories();
        ShellTest::TearDown();
        Engine::Application::SetDataPath(m_OldData);
        Services::ServiceLocator::Reset();
    }

    void Write(const std::string& rel, std::string_view content) const {
        auto p = data / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    // copy_file throws when the target already exists, so each path can be copied only once into a
    // given data folder.
    void Copy(const std::string& rel) const {
        auto p = data / rel;
        std::filesystem::create_directories(p.parent_path());
        std::filesystem::copy_file(std::filesystem::path(DRELK_DATA) / rel, p);
    }
    static void Frames(int n) { Engine::Runtime::RunFrames(n); }
    static double Now() { return Engine::Time::timeAsDouble(); }
    // Frames until `done` holds (or the limit); the game seconds that took.
    static double RunUntil(const std::function<bool()>& done, double limit = 40.0) {
        // The condition is tested before each frame, so one that already holds costs no time and
        // returns 0. Reaching the limit is not reported as a failure: callers have to check the
        // condition or the time afterwards.
        double start = Now();
        while (!done() && Now() - start < limit) Frames(1);
        return Now() - start;
    }
    // Dereferences the asset name unchecked, so the key must be one that SetUp registered.
    // LoadScene does check, and ignores a key without a name.
    bool Loaded(const char* key) const {
        return SceneTransition::IsSceneLoaded(*SceneTransition::GetSceneAssetName(key));
    }
    void LoadScene(const std::string& key) const {
        if (auto path = SceneTransition::GetSceneAssetName(key)) scenes->LoadScene(*path);
    }
    // The usual scene change: load the scene the transition names.
    SceneTransition::ChangeSceneBlock LoadingBlock() {
        return [this](const std::string& key) {
            // Recorded before loading, so a change with an empty key, which loads nothing, is seen
            // as well.
            changes.push_back(key);
            LoadScene(key);
        };
    }
    bool Covered() const { return transition->RunningTransitions() > 0; }

    std::filesystem::path data;
    Framework::SceneComponent* scenes = nullptr;
    SceneTransition* transition = nullptr;
    HomeSwitcher* switcher = nullptr;
    std::vector<std::string> changes;

  private:
    std::string m_OldData;
};

}  // namespace

// The cover takes 1 s to close, then come the change, the load, the middle delay and 1 s to open.
// With the empty key that is 1 + 0 + 0 + 1 = 2 s; with kHome it is 1 + load + 0.5 + 1, or 2.5 s
// plus the load.
TEST_F(SceneTransitionTest, PurpleCoversForASecondThenWaitsForTheSceneAndUncovers) {
    struct Case {
        const char* key;
        float middleDelay;
    };
    for (const Case& c : {Case{"", 0.0f}, Case{kLevel, 0.1f}, Case{kHome, 0.5f}}) {
        SCOPED_TRACE(c.key);
        changes.clear();
        double start = Now();
        transition->PerformTransition(c.key, c.middleDelay, LoadingBlock());
        ASSERT_TRUE(Covered());
        double changedAt = RunUntil([&] { return !changes.empty(); });
        EXPECT_NEAR(changedAt, 1.0, 2 * kFrame);
        EXPECT_EQ(changes.at(0), c.key);
        // RunUntil counts from its own start, so the time of the change is added to get seconds
        // since the transition began. The empty key names no scene and has no load to wait for.
        double loadedAt = *c.key ? RunUntil([&] { return Loaded(c.key); }) + changedAt : changedAt;
        RunUntil([&] { return !Covered(); });
        EXPECT_NEAR(Now() - start, loadedAt + c.middleDelay + 1.0, 3 * kFrame);
        Frames(1);
        EXPECT_EQ(Engine::GameObject::Find("PurpleTransitionCanvas(Clone)"), nullptr);
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(SceneTransitionTest, PurpleWaitsForTheChaptersStoryAssetsAndTheScene) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    // Row 5 names Story/part5.json, written just below, and matches the chapter 5 passed to the
    // transition, so the wait for story assets can be answered.
    ASSERT_TRUE(tables->Manager().LoadDataTable<DRStoryTaskDB>(
        "", "StoryTaskDB.txt", std::string_view("|5|Chapter/chapter5.json|Story/part5.json|1|2\n")));
    Write("Story/part5.json", R"({"root": {"name": "Part5"}})");
    Engine::GameObject::Create("Pools")->AddComponent<PrefabPoolManager>();
    double start = Now();
    transition->PerformTransition(kStory, 0.0f, LoadingBlock(), 5);
    RunUntil([&] { return !Covered(); });
    EXPECT_TRUE(Loaded(kStory));
    // Closing and opening take about 2 s together, which leaves under 0.5 s for both loads; a wait
    // that ran into the time-out would also leave a log line.
    EXPECT_LT(Now() - start, 2.5) << "both answered quickly";
    EXPECT_EQ(CountLogs("story assets"), 0);
}

TEST_F(SceneTransitionTest, BlackStaysBlackUntilTheSceneLoadsAndSurvivesTheChange) {
    LoadScene(kHome);
    Frames(3);
    ASSERT_TRUE(Loaded(kHome));
    std::string pendingKey;
    // The change only unloads the old scene and notes the key. The new scene is loaded by hand
    // later, which holds the transition in its waiting phase.
    transition->PerformBlackTransition(kStory, 0.0f, [&](const std::string& key) {
        pendingKey = key;
        scenes->UnloadScene(*SceneTransition::GetSceneAssetName(kHome));
    });
    Engine::GameObject* overlay = Engine::GameObject::Find("BlackTransitionCanvas(Clone)");
    ASSERT_NE(overlay, nullptr);
    Engine::Ref<Engine::Image> image = overlay->GetComponentInChildren<Engine::Image>();
    ASSERT_TRUE(image);
    RunUntil([&] { return !pendingKey.empty(); });
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);
    // The scene arrives a second later: black all the while, across the unload of the old one.
    Engine::Runtime::RunSeconds(1.0);
    EXPECT_FALSE(Loaded(kHome));
    ASSERT_TRUE(image) << "the overlay survives the change it covers";
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f);
    LoadScene(pendingKey);
    double fadeOut = RunUntil([&] { return !Covered(); });
    EXPECT_TRUE(Loaded(kStory));
    // The limit covers the load and the 0.2 s fade together, about 0.29 s in all.
    EXPECT_LT(fadeOut, 0.2 + 4 * kFrame);
}

TEST_F(SceneTransitionTest, AnAnswerThatNeverComesIsGivenUpAfterTheTimeOut) {
    std::vector<std::string> fallbacks;
    struct Case {
        const char* name;
        std::function<void()> start;
        bool homeLoadsOnFallback;
        double expectedSeconds;
        const char* logged;
        int fallbackCalls;
    };
    const double T = SceneTransition::AnswerTimeoutSeconds;
    const Case cases[] = {
        {"purple scene never loads, home does",
         [&] { transition->PerformTransition(kLevel, 0.1f, [](const std::string&) {}); }, true,
         1 + T + 0.1 + 1, "did not load within", 1},
        {"black scene never loads, nor home",
         [&] { transition->PerformBlackTransition(kStory, 0.0f, [](const std::string&) {}); }, false,
         0.2 + T + T + 0.2, "the home scene did not load", 1},
        {"story assets never answer",
         [&] {
             Engine::GameObject::Create("Pools")->AddComponent<PrefabPoolManager>();
             transition->PerformTransition(
                 "", 0.0f, [](const std::string&) {}, 9);
         },
         true, 1 + T + 1, "story assets of chapter 9 did not load", 0},
        {"wardrobe never ready", [&] { transition->WardrobePerformTransition(true, [] {}); }, true, 1 + T,
         "wardrobe did not report ready", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        fallbacks.clear();
        // The flag is copied into the lambda, while the list and the fixture are reached by
        // reference; the next round replaces the lambda.
        SceneTransition::SetSceneFallback([&, loads = c.homeLoadsOnFallback](const std::string& failed) {
            fallbacks.push_back(failed);
            if (loads) LoadScene(kHome);
        });
        double start = Now();
        c.start();
        double took = RunUntil([&] { return !Covered(); }, 60.0);
        EXPECT_FALSE(Covered()) << "the cover lifts";
        EXPECT_NEAR(took, c.expectedSeconds, 0.2) << "started at " << start;
        EXPECT_EQ(CountLogs(c.logged), 1);
        EXPECT_EQ(static_cast<int>(fallbacks.size()), c.fallbackCalls);
        // Home must be gone before the next case: the black case expects it to stay unloaded for a
        // second time-out, and a leftover scene would end that wait early.
        if (scenes->SceneIsLoaded(*SceneTransition::GetSceneAssetName(kHome)))
            scenes->UnloadScene(*SceneTransition::GetSceneAssetName(kHome));
        Frames(3);
    }
}

TEST_F(SceneTransitionTest, WithoutAFallbackTheCurrentProcedureGoesHome) {
    transition->PerformTransition(kLevel, 0.0f, [](const std::string&) {});
    RunUntil([&] { return !switcher->calls.empty(); }, 20.0);
    // The text is built by HomeSwitcher: home as the target, the home flag set, the level that
    // failed as the source, and -1 for the replay chapter.
    EXPECT_EQ(switcher->calls,
              (std::vector<std::string>{std::string(kHome) + " home from " + kLevel + " -1"}));
}

TEST_F(SceneTransitionTest, FaultyCallersStillGetTheCoverLifted) {
    struct Case {
        const char* name;
        SceneTransition::ChangeSceneBlock block;
        bool missingOverlay;  // the purple overlay's template is gone
        const char* logged;
        bool goesHome;
    };
    const Case cases[] = {
        {"a change that throws", [](const std::string&) { throw std::runtime_error("no such level"); }, false,
         "no such level", true},
        {"no change at all", nullptr, false, "no scene change handed over", false},
        {"a missing overlay", nullptr, true, "runs uncovered", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        changes.clear();
        std::vector<std::string> fallbacks;
        SceneTransition::SetSceneFallback([&](const std::string& failed) {
            fallbacks.push_back(failed);
            LoadScene(kHome);
        });
        // Only the missing overlay case gets a working change here; "no change at all" has to stay
        // null to test that path.
        auto block = c.block ? c.block : (c.missingOverlay ? LoadingBlock() : nullptr);
        double start = Now();
        if (c.missingOverlay) {
            // The earlier cases use the black overlay, so the purple template is first asked for
            // after its removal. SetUp copies it again for other tests.
            std::filesystem::remove(data / "Prefabs/UI/PurpleTransitionCanvas.json");
            transition->PerformTransition(kStory, 0.0f, block);
        } else {
            transition->PerformBlackTransition(kStory, 0.0f, block);
        }
        // An uncovered run may never count as covered, so the wait lasts at least 1.2 s to let a
        // late change or fallback show up, and goes on until home is loaded where that is
        // expected.
        RunUntil([&] { return Now() - start > 1.2 && !Covered() && (!c.goesHome || Loaded(kHome)); }, 20.0);
        EXPECT_LT(Now() - start, 2.5);
        EXPECT_GE(CountLogs(c.logged), 1);
        EXPECT_EQ(fallbacks.size(), c.goesHome ? 1u : 0u);
        if (c.missingOverlay) {
            EXPECT_EQ(changes, (std::vector<std::string>{kStory})) << "the change still happens";
        }
    }
}

// The cover lasts for the longer of 1 s and the time until ready: 0.5 s still gives 1 s, and 3 s
// gives 3 s.
TEST_F(SceneTransitionTest, WardrobeStaysAtLeastASecondAndUntilTheWardrobeIsReady) {
    struct Case {
        bool enter;
        double readyAfter;  // seconds after the start; 0: at once, as the closing does
        double expected;
    };
    for (const Case& c : {Case{false, 0.0, 1.0}, Case{true, 0.5, 1.0}, Case{true, 3.0, 3.0}}) {
        SCOPED_TRACE(c.readyAfter);
        int called = 0;
        double start = Now();
        transition->WardrobePerformTransition(c.enter, [&] { ++called; });
        Engine::GameObject* overlay = Engine::GameObject::Find("WardrobeTransitionCanvas(Clone)");
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->transform()->Find("Enter")->gameObject()->activeSelf(), c.enter);
        EXPECT_EQ(overlay->transform()->Find("Leave")->gameObject()->activeSelf(), !c.enter);
        // For 0 no frame is run, so the finish is reported right after the start and the
        // transition has to remember it until its minimum second is over.
        if (c.readyAfter > 0.0) RunUntil([&] { return Now() - start >= c.readyAfter; });
        transition->WardrobePerformTransitionFinish();
        RunUntil([&] { return called > 0; });
        EXPECT_NEAR(Now() - start, c.expected, 2 * kFrame);
        EXPECT_EQ(called, 1);
        Frames(1);
        EXPECT_FALSE(Covered());
    }
}
