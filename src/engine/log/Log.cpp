#include "engine/log/Log.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/io/SafeFile.h"
#include "engine/time/WallClock.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The run's log file. At most two files exist: the current one (<= maxBytes) and the previous
// one (<= maxBytes), so the folder stays bounded whatever the run does.
struct LogFile {
    std::FILE* file = nullptr;
    std::string path;
    std::string prevPath;
    size_t maxBytes = 0;
    size_t bytes = 0;
};

struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Debug;
    bool toStderr = false;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
    std::function<std::string(std::string_view)> filter;
    LogFile out;
};

LogState& State() {
    // Never destroyed: objects torn down at exit may still log.
    static LogState* s = new LogState;
    return *s;
}

std::string Timestamp() {
    int64_t ms = WallClock::UtcNowMillis();
    int64_t secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    auto p = WallClock::ToUtcParts(secs);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", p.year, p.month, p.day, p.hour,
                  p.minute, p.second, int(ms - secs * 1000));
    return buf;
}

// Copies the last `maxBytes` of `from` over `to` (used when a kept file is larger than this run's cap).
void KeepTail(const std::string& from, const std::string& to, size_t maxBytes) {
    std::error_code ec;
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return;
    std::vector<char> tail(maxBytes);
    size_t got = 0;
    if (std::fseek(in, -static_cast<long>(maxBytes), SEEK_END) == 0)
        got = std::fread(tail.data(), 1, maxBytes, in);
    std::fclose(in);
    // Through a fresh temporary renamed over the name: a link at either name is never followed.
    SafeFile::WriteReplacing(to, tail.data(), got, ".tmp");
    fs::remove(from, ec);
}

// Moves the current file (if any) to the previous-file name, replacing an older one.
void MoveToPrevious(const LogFile& f) {
    std::error_code ec;
    auto size = fs::file_size(f.path, ec);
    if (ec) return;  // no file yet
    if (size > f.maxBytes) {
        KeepTail(f.path, f.prevPath, f.maxBytes);
        return;
    }
    fs::rename(f.path, f.prevPath, ec);
    if (ec)
        std::fprintf(stderr, "[ERROR] log: cannot move %s aside: %s\n", f.path.c_str(), ec.message().c_str());
}

bool OpenCurrent(LogFile& f) {
    // Created fresh (the last run's file was moved aside): a link under the name is not followed.
    f.file = SafeFile::CreateFreshStream(f.path);
    f.bytes = 0;
    if (!f.file) std::fprintf(stderr, "[ERROR] log: cannot open %s\n", f.path.c_str());
    return f.file != nullptr;
}

void CloseCurrent(LogFile& f) {
    if (f.file) std::fclose(f.file);
    f.file = nullptr;
}

bool OpenLocked(LogState& s, const std::string& path, const std::string& prevPath, size_t maxBytes) {
    CloseCurrent(s.out);
    s.out.path = path;
    s.out.prevPath = prevPath;
    s.out.maxBytes = maxBytes < 64 ? 64 : maxBytes;
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) SafeFile::MakeFolders(parent.string());
    MoveToPrevious(s.out);
    if (!OpenCurrent(s.out)) {
        s.out.path.clear();
        return false;
    }
    return true;
}

void WriteToFile(LogFile& f, const std::string& line) {
    if (!f.file) return;
    std::string_view text = line;
    // A single line longer than the cap is cut so that no file ever exceeds it.
    std::string cut;
    if (text.size() > f.maxBytes) {
        cut.assign(text.substr(0, f.maxBytes - 1));
        cut.push_back('\n');
        text = cut;
    }
    if (f.bytes > 0 && f.bytes + text.size() > f.maxBytes) {
        CloseCurrent(f);
        MoveToPrevious(f);
        if (!OpenCurrent(f)) return;
    }
    std::fwrite(text.data(), 1, text.size(), f.file);
    // Flushed per line so a crash keeps everything logged before it.
    std::fflush(f.file);
    f.bytes += text.size();
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minLevel) return;
    std::string filtered;
    if (s.filter) {
        filtered = s.filter(message);
        message = filtered;
    }
    if (s.toStderr)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    if (s.out.file) {
        std::string line = Timestamp();
        line += " [";
        line += LevelName(level);
        line += "] ";
        line += message;
        line += '\n';
        WriteToFile(s.out, line);
    }
    for (auto& [id, sink] : s.sinks) sink(level, message);
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard l(State().mutex);
    State().minLevel = level;
}
LogLevel Log::MinLevel() {
    std::lock_guard l(State().mutex);
    return State().minLevel;
}
void Log::SetStderr(bool on) {
    std::lock_guard l(State().mutex);
    State().toStderr = on;
}
int Log::AddSink(Sink sink) {
    std::lock_guard l(State().mutex);
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}
void Log::RemoveSink(int handle) {
    std::lock_guard l(State().mutex);
    State().sinks.erase(handle);
}
void Log::SetFilter(std::function<std::string(std::string_view)> f) {
    std::lock_guard l(State().mutex);
    State().filter = std::move(f);
}

bool Log::OpenFile(const std::string& folder, size_t maxBytes) {
    auto& s = State();
    std::lock_guard l(s.mutex);
    fs::path dir(folder);
    return OpenLocked(s, (dir / "drelk.log").string(), (dir / "drelk.prev.log").string(), maxBytes);
}

bool Log::OpenFileAt(const std::string& path, size_t maxBytes) {
    auto& s = State();
    std::lock_guard l(s.mutex);
    return OpenLocked(s, path, path + ".prev", maxBytes);
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard l(s.mutex);
    CloseCurrent(s.out);
    s.out.path.clear();
}

std::string Log::FilePath() {
    auto& s = State();
    std::lock_guard l(s.mutex);
    return s.out.path;
}

}  // namespace Engine
