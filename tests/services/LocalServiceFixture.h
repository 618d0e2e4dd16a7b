#pragma once
// Set-up shared by the tests of the local phone services: manual clock, fresh frame loop, a
// temporary persistent folder, built-in settings, fresh services, and the log captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "services/ServiceLocator.h"
#include "services/core/ServiceSettings.h"

class LocalServiceFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        clock = std::make_shared<Engine::ManualClock>();
        Engine::SetCurrentClock(clock);
        Engine::Runtime::Reset();
        dir = std::filesystem::temp_directory_path() /
              ("drelk-svc-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        Services::ServiceSettings::Reset();
        Services::ServiceLocator::Reset();
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view m) {
            logs.push_back({level, std::string(m)});
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(sink);
        Services::ServiceLocator::Reset();
        Services::ServiceSettings::Reset();
        Engine::Runtime::Reset();
        Engine::SetCurrentClock(nullptr);
        std::filesystem::remove_all(dir);
    }

    static void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    static void Frames(int n) { Engine::Runtime::RunFrames(n); }
    static void Set(const std::string& section, const std::string& key, nlohmann::json value) {
        Services::ServiceSettings::Set(section, key, std::move(value));
    }

    size_t Logged(const std::string& text, Engine::LogLevel atLeast = Engine::LogLevel::Debug) const {
        size_t n = 0;
        for (auto& [l, m] : logs) n += l >= atLeast && m.find(text) != std::string::npos;
        return n;
    }

    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Every line of a JSON-lines file; a line that does not parse fails the test.
    static std::vector<nlohmann::json> ReadLines(const std::string& path) {
        std::vector<nlohmann::json> out;
        std::istringstream in(ReadText(path));
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            out.push_back(j);
        }
        return out;
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::filesystem::path dir;
    int sink = 0;
    std::vector<std::pair<Engine::LogLevel, std::string>> logs;
};
