#pragma once
// Fresh engine state on a manual clock, a temporary persistent folder with the preferences open,
// and a capture of warning and error log lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock = std::make_shared<Engine::ManualClock>();
        Engine::SetCurrentClock(clock);
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        Engine::Runtime::Reset();
        dir = std::filesystem::temp_directory_path() /
              ("drelk-shell-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view m) {
            if (level >= Engine::LogLevel::Warning) logs.emplace_back(m);
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(sink);
        if (Engine::Application::isPaused()) Engine::Application::NotifyPause(false);
        Engine::Runtime::Reset();
        Engine::Preferences::Close();
        Engine::SetCurrentClock(nullptr);
        std::filesystem::remove_all(dir);
    }
    // Reopens the preferences from disk, as a new run would find them.
    void ReopenPreferences() {
        Engine::Preferences::Close();
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
    }
    int CountLogs(std::string_view part) const {
        int n = 0;
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::filesystem::path dir;
    std::vector<std::string> logs;
    int sink = 0;
};
