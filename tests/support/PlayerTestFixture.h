#pragma once
// A player's world on a manual clock: a temporary persistent folder with the preferences and the
// framework's setting store open, the shipped item table loaded, the twelve proxies created, and a
// record of every warning, error and raised currency or life event. Restart() closes everything
// and opens it again from disk, as a new run of the game would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "foundations/time/GameClock.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/LoaderComponents.h"
#include "framework/setting/SettingComponent.h"
#include "player/item/ItemManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRItem.h"
#include "services/ServiceLocator.h"
#include "services/analytics/AnalyticsCollector.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"
#include "support/TextFile.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {
// Failure messages show the record as its saved form.
inline void PrintTo(const UserModel& m, std::ostream* os) {
    *os << nlohmann::json(m).dump();
}
}  // namespace DrelkGame

// Keeps every tracked event.
class CapturingAnalytics : public Services::AnalyticsCollector {
  public:
    void Start(const std::string&, const std::string&) override {}
    bool IsStarted() const override { return true; }
    void EnableAutoEvents(unsigned) override {}
    void EnableAttributionSharing() override {}
    std::string DistinctId() const override { return "test"; }
    void Track(const std::string& eventName, nlohmann::json properties) override {
        events.emplace_back(eventName, std::move(properties));
    }
    std::vector<std::pair<std::string, nlohmann::json>> events;
};

class PlayerTest : public EngineTest {
  protected:
    // The events the player state raises.
    static constexpr int kWatched[] = {DrelkGame::Constant::Event::UserDataCoinChangeNotify,
                                       DrelkGame::Constant::Event::UserDataDiamondChangeNotify,
                                       DrelkGame::Constant::Event::UserDataLiveChangeNotify,
                                       DrelkGame::Constant::Event::UserDataCrystalChangeNotify,
                                       DrelkGame::Constant::Event::UserDataSliverChangeNotify,
                                       DrelkGame::Constant::Event::UserDataMoneyChangeNotify,
                                       DrelkGame::Constant::Event::LiveCountDownTypeChangeNotify,
                                       DrelkGame::Constant::Event::AllStoryReachEnd,
                                       DrelkGame::Constant::Event::DozevBoosterNumUpdate};

    void SetUp() override {
        EngineTest::SetUp();
        Services::ServiceLocator::Reset();
        DrelkGame::GameEventTracker::ResetState();
        analytics = std::make_shared<CapturingAnalytics>();
        Services::ServiceLocator::InstallAnalytics(analytics);
        DrelkGame::GameEventTracker::IsInitialized = true;
        dir = TestSupport::FreshTestFolder("drelk-player");
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        allLogCapture.Start(Engine::LogLevel::Debug);
        logCapture.Start(Engine::LogLevel::Warning);
        StartRun();
    }

    void TearDown() override {
        logCapture.Stop();
        allLogCapture.Stop();
        EndRun();
        Framework::FrameworkBuilder::ResetFactories();
        Engine::Preferences::Close();
        EngineTest::TearDown();
        DrelkGame::GameEventTracker::ResetState();
        Services::ServiceLocator::Reset();
        TestSupport::RemoveSaveFolder(dir);
    }

    // Closes the run (everything is written on the way out) and starts a new one from disk.
    void Restart() {
        EndRun();
        Engine::Preferences::Close();
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        StartRun();
    }

    // Starts again from what is on disk now, as after a kill -9: nothing the run still holds in
    // memory reaches the disk (the database files are put back as they were before the close).
    void KillAndRestart() {
        const std::filesystem::path snapshot = dir.string() + "-killed";
        std::filesystem::remove_all(snapshot);
        std::filesystem::create_directories(snapshot);
        for (const char* name : {"save.db", "save.db-wal"})
            if (std::filesystem::exists(dir / name)) std::filesystem::copy_file(dir / name, snapshot / name);
        EndRun();
        Engine::Preferences::Close();
        for (const char* name : {"save.db", "save.db-wal", "save.db-shm"})
            std::filesystem::remove(dir / name);
        for (const auto& entry : std::filesystem::directory_iterator(snapshot))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        std::filesystem::remove_all(snapshot);
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        StartRun();
    }

    // The game clock never goes back with the device's: a case that sets the clock back as a new
    // player (or a save from before that clock) forgets its last reading first.
    static void ForgetGameClock() { Engine::Preferences::DeleteKey(DrelkGame::GameClock::kKey); }

    DrelkGame::UserProxy& User() { return *DrelkGame::ProxyManager::userProxy(); }
    DrelkGame::UserModel& Model() { return User().Model(); }
    Framework::SettingComponent& Settings() {
        return *Framework::Components::Get<Framework::SettingComponent>();
    }
    // Game seconds on the manual clock, frame by frame.
    void Seconds(double s) { Frames(static_cast<int>(s * 45.0 + 0.5)); }

    int Raised(int eventId) const {
        auto it = raised.find(eventId);
        return it == raised.end() ? 0 : it->second;
    }
    int CountLogs(std::string_view part) const { return logCapture.Count(part); }
    // The saved record as the store holds it on disk.
    nlohmann::json SavedUserRecord() {
        Framework::SettingStore reread;
        EXPECT_TRUE(reread.Open(Engine::Preferences::Database()));
        return nlohmann::json::parse(reread.GetString("UserProxy", "null"));
    }

    // Runs at the end of every start, the first and each Restart.
    virtual void AfterStart() {}

    std::shared_ptr<CapturingAnalytics> analytics;
    std::filesystem::path dir;
    TestSupport::LogCapture logCapture, allLogCapture;
    std::vector<std::string>& logs = logCapture.lines;
    std::vector<std::string>& allLogs = allLogCapture.lines;
    std::map<int, int> raised;
    std::vector<int> order;

  private:
    void StartRun() {
        Framework::InstallLoaderComponents();
        Framework::FrameworkBuilder::Build();
        LoadItemTable();
        DrelkGame::ProxyManager::DestroyInstance();
        DrelkGame::EventManager::DestroyInstance();
        DrelkGame::ItemManager::DestroyInstance();
        DrelkGame::ProxyManager::Instance().InitProxy();
        for (int id : kWatched)
            DrelkGame::EventManager::Instance().AddEventListener(
                id, DrelkGame::EventDelegate(this, "watch" + std::to_string(id),
                                             [this, id](const DrelkGame::EventArgs&) {
                                                 ++raised[id];
                                                 order.push_back(id);
                                             }));
        AfterStart();
    }
    void EndRun() {
        DrelkGame::ProxyManager::DestroyInstance();
        DrelkGame::EventManager::DestroyInstance();
        Engine::Runtime::Reset();
    }
    void LoadItemTable() {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        ASSERT_NE(tables, nullptr);
        auto* items = tables->CreateDataTable<DrelkGame::DRItem>();
        ASSERT_NE(items, nullptr);
        ASSERT_TRUE(static_cast<bool>(items->ParseData(
            TestSupport::ReadText(std::string(DRELK_DATA) + "/tables/Item.txt"), "Item.txt")));
    }
};
