#pragma once
// Fresh engine state for the foundations tests: a manual clock, a chosen time zone, a temporary
// persistent folder with open preferences, and helpers to set the device's local time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

// Central Europe with its daylight-saving rules, written out so no zone database is needed.
inline constexpr const char* kBerlinZone = "CET-1CEST,M3.5.0,M10.5.0/3";

class FoundationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) m_OldZone = tz, m_HadZone = true;
        UseZone(kBerlinZone);
        clock = std::make_shared<Engine::ManualClock>();
        Engine::SetCurrentClock(clock);
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        Engine::Runtime::Reset();
        char pattern[] = "/tmp/drelk-foundations-XXXXXX";
        folder = mkdtemp(pattern);
        Engine::Application::SetPersistentDataPath(folder);
        Engine::Preferences::Open(folder);
    }

    void TearDown() override {
        Engine::Runtime::Reset();
        Engine::Preferences::Close();
        Engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        Engine::SetCurrentClock(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (m_HadZone)
            setenv("TZ", m_OldZone.c_str(), 1);
        else
            unsetenv("TZ");
        Engine::WallClock::ReloadZone();
    }

    static void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        Engine::WallClock::ReloadZone();
    }

    // Puts the device clock at this local wall-clock time of the current zone.
    void SetLocal(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        int64_t secs = Engine::WallClock::FromLocalParts(y, mo, d, h, mi, s);
        clock->SetUtcMicros(secs * 1'000'000 + ms * 1000);
    }
    void SetUtc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        clock->SetUtcMicros(Engine::WallClock::FromUtcParts(y, mo, d, h, mi, s) * 1'000'000);
    }
    // Runs frames of exactly `seconds` each on the manual clock.
    void FramesOf(double seconds, int n) {
        Engine::Time::SetMaximumDeltaTime(static_cast<float>(seconds) + 1.0f);
        Engine::Runtime::SetManualStep(seconds);
        Engine::Runtime::RunFrames(n);
    }
    std::string Path(const std::string& name) const {
        return (std::filesystem::path(folder) / name).string();
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::string folder;

  private:
    std::string m_OldZone;
    bool m_HadZone = false;
};
