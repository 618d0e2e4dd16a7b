#pragma once
// What every fuzz target shares: a quiet log, a manual clock and frame loop, a persistent folder
// of its own for the run, and the game's data folder, set up once before the first input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Fuzz {

// The input as text.
inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The run's persistent folder (removed at exit; never freed, so the exit handler can read it).
inline const std::string& Folder() {
    static const std::string* folder = [] {
        char pattern[] = "/tmp/drelk-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        auto* path = new std::string(made ? made : "");
        std::atexit([] {
            std::error_code ec;
            if (!Folder().empty()) std::filesystem::remove_all(Folder(), ec);
        });
        return path;
    }();
    return *folder;
}

// Once per process. Logs go nowhere unless DRELK_FUZZ_LOG is set: a fuzzer writes millions.
inline void Setup(bool preferences = true) {
    static bool done = false;
    if (done) return;
    done = true;
    Engine::Log::SetStderr(std::getenv("DRELK_FUZZ_LOG") != nullptr);
    if (!std::getenv("DRELK_FUZZ_LOG")) Engine::Log::SetMinLevel(Engine::LogLevel::Error);
    static auto clock = std::make_shared<Engine::ManualClock>();
    Engine::SetCurrentClock(clock);
    Engine::Runtime::SetManualStep(1.0 / 45.0);
    Engine::Runtime::Reset();
    Engine::Application::SetHeadless(true);
    Engine::Application::SetDataPath(DRELK_FUZZ_DATA);
    Engine::Application::SetPersistentDataPath(Folder());
    if (preferences) Engine::Preferences::Open(Folder());
}

}  // namespace Fuzz
