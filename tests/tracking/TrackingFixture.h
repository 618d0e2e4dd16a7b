#pragma once
// A run of the game as the tracker sees it: a fresh save folder with the preferences and the
// framework open, the local analytics collector and attribution service started, and the events
// read back from their JSON line files. Restart() begins a new process on the same save without
// closing it, as after a kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/resource/LoaderComponents.h"
#include "services/ServiceLocator.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/LocalAnalyticsCollector.h"
#include "services/analytics/LocalAttribution.h"
#include "services/core/ServiceSettings.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"
#include "tracking/GameEventTracker.h"
#include "tracking/TrackerGameState.h"
#include "tracking/reports/FailedReportStore.h"
#include "tracking/reports/GameStartTimerLogger.h"
#include "tracking/reports/LevelSessionTracker.h"
#include "tracking/revenue/UserArpManager.h"

struct TrackedEvent {
    std::string name;
    nlohmann::json properties;
};

class TrackingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = TestSupport::FreshTestFolder("drelk-tracking");
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        // The shipped data, as the game reads it (the milestone config).
        m_DataPath = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        logs.Start(Engine::LogLevel::Info);
        StartProcess();
    }

    void TearDown() override {
        logs.Stop();
        EndProcess();
        Framework::FrameworkBuilder::ResetFactories();
        Engine::Preferences::Close();
        Services::ServiceSettings::Reset();
        Engine::Application::SetDataPath(m_DataPath);
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    // A new process on the same save, which is not closed first (a kill does not close it).
    void Restart() {
        EndProcess();
        StartProcess();
    }

    // The collector's events of this process (since its last start line), in the order written.
    std::vector<TrackedEvent> Events() {
        Collector().Flush();
        std::vector<TrackedEvent> out;
        for (const nlohmann::json& line : Lines(Collector().FilePath())) {
            if (line.value("type", "") == "start") out.clear();
            if (line.value("type", "") == "event" && !line.contains("auto"))
                out.push_back({line["event"], line["properties"]});
        }
        return out;
    }
    std::vector<TrackedEvent> Events(const std::string& name) {
        std::vector<TrackedEvent> out;
        for (TrackedEvent& e : Events())
            if (e.name == name) out.push_back(std::move(e));
        return out;
    }
    // The event tokens the attribution service received.
    std::vector<std::string> Tokens() {
        Attribution().Flush();
        std::vector<std::string> out;
        for (const nlohmann::json& line : Lines(Attribution().FilePath())) {
            if (line.value("type", "") == "start") out.clear();
            if (line.value("type", "") == "event") out.push_back(line["token"]);
        }
        return out;
    }

    static std::vector<nlohmann::json> Lines(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded()) out.push_back(std::move(j));
        }
        return out;
    }

    Services::LocalAnalyticsCollector& Collector() {
        return dynamic_cast<Services::LocalAnalyticsCollector&>(Services::ServiceLocator::Analytics());
    }
    Services::LocalAttribution& Attribution() {
        return dynamic_cast<Services::LocalAttribution&>(Services::ServiceLocator::Attribution());
    }

    // Runs at the end of every start, the first and each Restart.
    virtual void AfterStart() {}

    std::filesystem::path dir;
    TestSupport::LogCapture logs;

  private:
    std::string m_DataPath;
    void StartProcess() {
        // The collector hears the US region whatever this machine's locale.
        Services::ServiceSettings::Set("device", "regionCode", "US");
        Framework::InstallLoaderComponents();
        Framework::FrameworkBuilder::Build();
        Services::ServiceLocator::Analytics().Start("tracking-test-app", "https://collector.invalid");
        Services::AttributionConfig config;
        config.appToken = "tracking-test-token";
        Services::ServiceLocator::Attribution().Start(config);
        Frames(1);
        DrelkGame::GameEventTracker::IsInitialized = true;
        AfterStart();
    }
    void EndProcess() {
        DrelkGame::GameEventTracker::ResetState();
        DrelkGame::FailedReportStore::ResetState();
        DrelkGame::LevelSessionTracker::ResetState();
        DrelkGame::GameStartTimerLogger::ResetMarks();
        DrelkGame::UserArpManager::DestroyInstance();
        DrelkGame::TrackerGameState::Get() = {};
        Services::ServiceLocator::Reset();
        Engine::Runtime::Reset();
    }
};

// Each property of `expected` is in `actual` with the same JSON type (integer, float, text) and value.
inline ::testing::AssertionResult SameForms(const nlohmann::json& expected, const nlohmann::json& actual) {
    for (auto& [key, value] : expected.items()) {
        if (!actual.contains(key))
            return ::testing::AssertionFailure() << "no \"" << key << "\" in " << actual.dump();
        const nlohmann::json& got = actual[key];
        bool sameType = value.is_number_float() ? got.is_number_float()
                        : value.is_number()     ? got.is_number_integer()
                                                : value.type() == got.type();
        if (!sameType || got != value)
            return ::testing::AssertionFailure()
                   << "\"" << key << "\" is " << got.dump() << ", not " << value.dump();
    }
    return ::testing::AssertionSuccess();
}
