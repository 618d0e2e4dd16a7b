#pragma once
// Shared set-up of the phone-service tests: manual clock, fresh frame loop, a temporary
// persistent folder, default settings, headless, and the log captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "services/core/ServiceSettings.h"
#include "services/device/DeviceInfo.h"
#include "services/native/NativeHelper.h"
#include "services/notifications/NotificationService.h"
#include "services/signin/PlatformSignIn.h"
#include "services/signin/SocialLogin.h"
#include "services/store/InAppStore.h"
#include "services/webview/WebView.h"

class PhoneServiceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        clock = std::make_shared<Engine::ManualClock>();
        Engine::SetCurrentClock(clock);
        Engine::Runtime::Reset();
        dir = std::filesystem::temp_directory_path() /
              ("drelk-phone-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        savedHeadless = Engine::Application::isHeadless();
        savedData = Engine::Application::dataPath();
        savedPersistent = Engine::Application::persistentDataPath();
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::Application::SetHeadless(true);
        Services::ServiceSettings::Reset();
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view m) {
            logs.push_back({level, std::string(m)});
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(sink);
        Services::DeviceInfo::SetDefault(nullptr);
        Services::NativeHelper::SetDefault(nullptr);
        Services::NotificationService::SetDefault(nullptr);
        Services::WebView::SetDefault(nullptr);
        Services::InAppStore::SetDefault(nullptr);
        Services::PlatformSignIn::SetDefault(nullptr);
        Services::SocialLogin::SetDefault(nullptr);
        Services::ServiceSettings::Reset();
        Engine::Runtime::Reset();
        Engine::Application::SetHeadless(savedHeadless);
        Engine::Application::SetDataPath(savedData);
        if (!savedPersistent.empty()) Engine::Application::SetPersistentDataPath(savedPersistent);
        Engine::SetCurrentClock(std::make_shared<Engine::SystemClock>());
        std::filesystem::remove_all(dir);
    }

    static void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    static void Frames(int n) { Engine::Runtime::RunFrames(n); }

    // Log lines at `level` or above that contain `text`.
    size_t Logged(const std::string& text, Engine::LogLevel level = Engine::LogLevel::Debug) const {
        size_t n = 0;
        for (auto& [l, m] : logs) n += l >= level && m.find(text) != std::string::npos;
        return n;
    }
    bool AnyLogContains(const std::string& text) const { return Logged(text) > 0; }

    std::shared_ptr<Engine::ManualClock> clock;
    std::filesystem::path dir;
    bool savedHeadless = false;
    std::string savedData, savedPersistent;
    int sink = 0;
    std::vector<std::pair<Engine::LogLevel, std::string>> logs;
};
