#pragma once
// Keeps the log lines at or above a level from construction to destruction; a fixture that owns one
// calls Start in its set-up (which begins afresh) and Stop in its tear-down.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace TestSupport {

class LogCapture {
  public:
    explicit LogCapture(Engine::LogLevel atLeast = Engine::LogLevel::Debug) { Start(atLeast); }
    ~LogCapture() { Stop(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Start(Engine::LogLevel atLeast) {
        Stop();
        Clear();
        m_Sink = Engine::Log::AddSink([this, atLeast](Engine::LogLevel level, std::string_view m) {
            if (level < atLeast) return;
            lines.emplace_back(m);
            levels.push_back(level);
        });
    }
    void Stop() {
        if (m_Sink) Engine::Log::RemoveSink(*m_Sink);
        m_Sink.reset();
    }
    void Clear() {
        lines.clear();
        levels.clear();
    }

    // Lines that contain `part`, of `atLeast` or above.
    int Count(std::string_view part, Engine::LogLevel atLeast = Engine::LogLevel::Debug) const {
        int n = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            n += levels[i] >= atLeast && lines[i].find(part) != std::string::npos;
        return n;
    }
    bool Has(std::string_view part) const { return Count(part) > 0; }

    std::vector<std::string> lines;
    std::vector<Engine::LogLevel> levels;  // beside `lines`

  private:
    std::optional<int> m_Sink;
};

// The error lines only.
struct ErrorLog : LogCapture {
    ErrorLog() : LogCapture(Engine::LogLevel::Error) {}
};

}  // namespace TestSupport
