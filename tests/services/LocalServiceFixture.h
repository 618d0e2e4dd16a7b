#pragma once
// Set-up shared by the tests of the phone services: manual clock, fresh frame loop, a temporary
// persistent folder, built-in settings, fresh services, and the log captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "services/ServiceLocator.h"
#include "services/core/ServiceSettings.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"
#include "support/TextFile.h"

class LocalServiceFixture : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = TestSupport::FreshTestFolder("drelk-svc");
        ASSERT_TRUE(Engine::Application::SetPersistentDataPath(dir.string()));
        Services::ServiceSettings::Reset();
        Services::ServiceLocator::Reset();
        logs.Start(Engine::LogLevel::Debug);
    }
    void TearDown() override {
        logs.Stop();
        Services::ServiceLocator::Reset();
        Services::ServiceSettings::Reset();
        EngineTest::TearDown();
        TestSupport::RemoveSaveFolder(dir);
    }

    static void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    static void Set(const std::string& section, const std::string& key, nlohmann::json value) {
        Services::ServiceSettings::Set(section, key, std::move(value));
    }

    // Log lines at `atLeast` or above that contain `text`.
    size_t Logged(const std::string& text, Engine::LogLevel atLeast = Engine::LogLevel::Debug) const {
        return static_cast<size_t>(logs.Count(text, atLeast));
    }
    bool AnyLogContains(const std::string& text) const { return Logged(text) > 0; }

    static std::string ReadText(const std::string& path) { return TestSupport::ReadText(path); }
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

    std::filesystem::path dir;
    TestSupport::LogCapture logs;
};
