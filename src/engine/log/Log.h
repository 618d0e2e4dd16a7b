#pragma once
// Engine-wide logging. Messages go to the sinks (the run's log file, optionally stderr) and never
// to standard output, which the headless driver keeps for its reports.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();
    // Copies of every message to stderr (off in driver mode unless asked for).
    static void SetStderr(bool on);

    // Opens this run's log file in `folder`: the previous run's file is kept once under another
    // name, and a file that grows past `maxBytes` is rotated so the folder stays bounded.
    static bool OpenFile(const std::string& folder, size_t maxBytes = 2 * 1024 * 1024);
    // Opens exactly this file (the driver's --log); same size cap.
    static bool OpenFileAt(const std::string& path, size_t maxBytes = 2 * 1024 * 1024);
    static void CloseFile();
    static std::string FilePath();

    // Extra receivers (tests capture with these). Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
    // A filter applied to every message before any sink sees it (used to mask secrets).
    static void SetFilter(std::function<std::string(std::string_view)> filter);

    static const char* LevelName(LogLevel level);
};

// Concatenates anything streamable: Str("level ", 3, " failed").
template <class... A>
std::string Str(A&&... parts) {
    std::ostringstream os;
    (os << ... << std::forward<A>(parts));
    return os.str();
}

}  // namespace Engine
