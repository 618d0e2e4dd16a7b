/*
 * Builds a full story player's world before a test body runs and takes it down again afterwards.
 * SetUp opens the storage, registers the components and then replaces the singletons, but leaves
 * the StoryLineManager uncreated, because its first Instance() call reads the story tables and the
 * user model. A test therefore calls StoryTables first, changes Model() if it wants a saved
 * player, and only then asks for the manager. Frames, Seconds and TapScreen drive the engine by
 * hand, and CountLogs reads what was logged since SetUp.
 */
#pragma once
// A story player's world on a manual clock: a temporary persistent folder with the preferences and
// the setting store open, the proxies of a new player, story tables given as text, the engine and
// story components registered, and the shipped story scene loadable. Log lines of warning and
// above are kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/LoaderComponents.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRStoryLine.h"
#include "player/tables/DRStoryTaskDB.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "story/StoryCharacterCatalog.h"
#include "story/StoryComponents.h"
#include "story/StoryLineManager.h"
#include "story/StoryManager.h"
#include "story/StoryPartLoader.h"
#include "story/StoryPlaySettings.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"
#include "tracking/GameEventTracker.h"
#include "ui/UiComponents.h"

class StoryTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::Screen::SetSize(750, 1624);
        DrelkGame::GameEventTracker::ResetState();
        dir = TestSupport::FreshTestFolder("drelk-story");
        // The folder must exist and be set before the preferences open in it. A failed ASSERT here
        // leaves SetUp at once; GoogleTest then skips the test body but still runs TearDown.
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        // Capturing starts ahead of the component registration below, so a warning logged while
        // registering counts in CountLogs too.
        logCapture.Start(Engine::LogLevel::Warning);
        Framework::InstallLoaderComponents();
        Framework::FrameworkBuilder::Build();
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterUiComponents();  // the scene's blur and other UI effects
        DrelkGame::RegisterStoryComponents();
        // These singletons outlive a single test, so what an earlier test left in them is dropped
        // before InitProxy fills new proxies. The story line is destroyed but not created again
        // here, as the tables it reads do not exist yet.
        DrelkGame::ProxyManager::DestroyInstance();
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::StoryLineManager::DestroyInstance();
        DrelkGame::ProxyManager::Instance().InitProxy();
        DrelkGame::StoryPlaySettings::PlayMode = DrelkGame::StoryPlayMode::Manual;
        DrelkGame::StoryCharacterCatalog::ReplayChapterId = -1;
    }

    void TearDown() override {
        logCapture.Stop();
        // The builder is static state and would otherwise serve the scene loads of a later test.
        Engine::SceneManager::SetSceneBuilder(nullptr);
        DrelkGame::StoryLineManager::DestroyInstance();
        DrelkGame::ProxyManager::DestroyInstance();
        DrelkGame::EventManager::DestroyInstance();
        EngineTest::TearDown();
        Engine::Input::Reset();
        Framework::FrameworkBuilder::ResetFactories();
        // The preferences live inside the test folder, so they are closed before the folder is
        // deleted.
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
    }

    // The story tables from text rows (each "name|Id|...", as the table files hold them).
    void StoryTables(const std::string& lines, const std::string& tasks) {
        // Both tables are dropped and made anew, so a test may call this more than once. A manager
        // that already exists has read the old rows: destroy it first to have the new ones used. A
        // failed ASSERT leaves only this helper, not the calling test.
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        ASSERT_NE(tables, nullptr);
        tables->DestroyDataTable<DrelkGame::DRStoryLine>();
        tables->DestroyDataTable<DrelkGame::DRStoryTaskDB>();
        auto* line = tables->CreateDataTable<DrelkGame::DRStoryLine>();
        ASSERT_TRUE(static_cast<bool>(line->ParseData(lines, "StoryLine.txt")));
        auto* task = tables->CreateDataTable<DrelkGame::DRStoryTaskDB>();
        ASSERT_TRUE(static_cast<bool>(task->ParseData(tasks, "StoryTaskDB.txt")));
    }
    // Each id becomes one row that carries the id twice, as its key and as its last cell:
    // TaskRows({2}) gives "c|2|-1.0|-1.0|1|2". The "-1.0" in the fourth cell stands for a chapter
    // without a story file.
    static std::string TaskRows(std::initializer_list<int> ids, int lineId = 1) {
        std::string s;
        for (int id : ids)
            s += "c|" + std::to_string(id) + "|-1.0|-1.0|" + std::to_string(lineId) + "|" +
                 std::to_string(id) + "\n";
        return s;
    }

    // Loads the shipped story scene (as the story procedure's scene change does).
    Engine::Scene* LoadStoryScene() {
        Engine::SceneManager::SetSceneBuilder([](Engine::Scene& scene) {
            std::ifstream in(std::string(DRELK_DATA) + "/scenes/StoryScene.json");
            std::stringstream text;
            text << in.rdbuf();
            auto doc = nlohmann::json::parse(text.str());
            for (const auto& root : doc["roots"]) {
                auto tpl = Engine::Template::FromJson(root, "StoryScene.json");
                // One root that does not build fails the whole load.
                if (!tpl) return false;
                scene.AddRoot(tpl->BuildDetached());
            }
            return true;
        });
        Engine::Scene* scene = Engine::SceneManager::LoadScene("StoryScene");
        // One frame runs before the scene is handed out, so the test sees it after its first
        // update.
        Frames(1);
        return scene;
    }
    std::shared_ptr<DrelkGame::StoryPart> Part(const std::string& json) {
        std::string error;
        // A refused file is reported with the loader's message, but the test goes on with a null
        // part. Callers that look inside the part assert it first.
        auto part = DrelkGame::StoryPartLoader::Parse(json, "test.json", &error);
        EXPECT_TRUE(part) << error;
        return part;
    }

    void Frames(int n) { Engine::Runtime::RunFrames(n); }
    // Counts 45 frames to the second and rounds to the nearest frame: 0.5 s is 22.5, which gives
    // 23 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 45.0 + 0.5)); }
    // A press and release on the bare story screen, through the real input path.
    void TapScreen() {
        Engine::Vector2 p{375, 1000};
        Engine::Input::FeedMouseMove(p);
        Engine::Input::FeedMouseButton(0, true, p);
        // Press and release fall in separate frames, so the input is seen held down for one frame
        // before it is let go.
        Frames(1);
        Engine::Input::FeedMouseButton(0, false, p);
        Frames(1);
    }
    int CountLogs(std::string_view part) const { return logCapture.Count(part); }
    DrelkGame::UserModel& Model() { return DrelkGame::ProxyManager::userProxy()->Model(); }

    std::filesystem::path dir;
    TestSupport::LogCapture logCapture;
    // A reference to the capture's own list, not a copy, so it also shows lines logged later.
    std::vector<std::string>& logs = logCapture.lines;
};
