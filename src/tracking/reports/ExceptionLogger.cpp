/*
 * Turns engine log lines into tracked error events in two stages. A log sink queues the main
 * thread's lines as they are written, with a stack trace for errors, and Update later passes the
 * queue to OnLog, which cuts long runs with one trace and forwards errors and exceptions to
 * GameEventTracker. The sink captures this, so it has to be removed before the object is gone.
 */
#include "tracking/reports/ExceptionLogger.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>

#include "engine/log/Log.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

ExceptionLogger::ExceptionLogger() : m_MainThread(std::this_thread::get_id()) {
    m_Sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view message) {
        // The engine's log event is the main thread's; lines from workers are not this handler's.
        if (std::this_thread::get_id() != m_MainThread || m_InHandler) return;
        LogType type = level == Engine::LogLevel::Error     ? Error
                       : level == Engine::LogLevel::Warning ? Warning
                                                            : Log;
        // At most 256 lines wait for one Update; further ones are dropped. The trace must be taken
        // here, while the frames of the logging call are still on the stack.
        if (m_Received.size() < 256)
            m_Received.push_back(
                {std::string(message), type == Error ? CurrentStackTrace(3) : std::string(), type});
    });
}

ExceptionLogger::~ExceptionLogger() {
    Unsubscribe();
}

void ExceptionLogger::OnDestroy() {
    Unsubscribe();
}

void ExceptionLogger::Unsubscribe() {
    // -1 means no sink, so OnDestroy followed by the destructor removes it once.
    if (m_Sink >= 0) Engine::Log::RemoveSink(m_Sink);
    m_Sink = -1;
}

void ExceptionLogger::Update() {
    if (m_Received.empty()) return;
    std::vector<Line> lines = std::move(m_Received);
    // A moved-from vector is valid but not promised to be empty.
    m_Received.clear();
    // What the tracker logs while sending is not reported again.
    m_InHandler = true;
    for (Line& line : lines) OnLog(line.condition, line.stackTrace, line.type);
    m_InHandler = false;
}

void ExceptionLogger::OnLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (lastLogStackTrace && *lastLogStackTrace == stackTrace) {
        // The first line with a trace sets the count to 0, four repeats bring it to 4 and pass,
        // and the sixth line is dropped. A different trace in between starts the count again.
        if (++sameLogCount > 4) return;
    } else {
        sameLogCount = 0;
        lastLogStackTrace = stackTrace;
    }
    if (type == Error)
        GameEventTracker::TrackLogError(condition, stackTrace);
    else if (type == Exception)
        GameEventTracker::TrackLogException(condition, stackTrace);
}

std::string ExceptionLogger::CurrentStackTrace(int skipFrames) {
    void* frames[24];
    int count = ::backtrace(frames, 24);
    std::string out;
    for (int i = skipFrames; i < count; ++i) {
        Dl_info info{};
        // Frames that belong to no known module are left out of the trace.
        if (!::dladdr(frames[i], &info) || !info.dli_fname) continue;
        std::string module = info.dli_fname;
        module = module.substr(module.find_last_of('/') + 1);
        char line[128];
        // The offset is counted from the module's load base: a frame at 0x7123 in a module loaded
        // at 0x7000 prints as +0x123.
        std::snprintf(
            line, sizeof line, "%s+0x%zx\n", module.c_str(),
            static_cast<size_t>(static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase)));
        out += line;
    }
    return out;
}

}  // namespace DrelkGame
