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
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"

class ShellTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = TestSupport::FreshTestFolder("drelk-shell");
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        logCapture.Start(Engine::LogLevel::Warning);
    }
    void TearDown() override {
        logCapture.Stop();
        if (Engine::Application::isPaused()) Engine::Application::NotifyPause(false);
        EngineTest::TearDown();
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    // Reopens the preferences from disk, as a new run would find them.
    void ReopenPreferences() {
        Engine::Preferences::Close();
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
    }
    int CountLogs(std::string_view part) const { return logCapture.Count(part); }

    std::filesystem::path dir;
    TestSupport::LogCapture logCapture;
    std::vector<std::string>& logs = logCapture.lines;
};
