#pragma once
// The framework log helper that also copies every engine log message into "current.log" in the
// persistent folder, keeping the previous run's file as "previous.log". Logging itself goes on as
// the framework's default helper does it. The file is capped: once a record would take it past
// the cap, this run's file begins again (with a note), so "previous.log" always holds one whole
// earlier run and both files stay bounded. Secrets are masked (LogSecretFilter) before anything
// is written; the mask is also the engine log's filter from start-up on, whatever helper runs.
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Log.h"

namespace DrelkGame {

class FileLogHelper : public Framework::LogHelper {
  public:
    // The engine's names of message kinds, as the records show them.
    enum class LogType { Error, Assert, Warning, Log, Exception };

    static constexpr size_t kMaxLogBytes = 2 * 1024 * 1024;
    static constexpr const char* kTypeName = "FileLogHelper";

    explicit FileLogHelper(size_t maxBytes = kMaxLogBytes);
    ~FileLogHelper() override;
    FileLogHelper(const FileLogHelper&) = delete;
    FileLogHelper& operator=(const FileLogHelper&) = delete;

    // The framework's logging, unchanged.
    void Write(Framework::LogLevel level, std::string_view message) override;

    // Appends "[time][type] message\nstack\n"; a null message or stack trace shows as
    // "<Empty Message>" / "<Empty StackTrace>". Failures lose the record and nothing else.
    void OnLogMessageReceived(std::optional<std::string_view> message,
                              std::optional<std::string_view> stackTrace, LogType type);

    // Makes the type name known to the framework, so its base component can select this helper.
    static void Register();
    static const char* TypeName(LogType type);

    const std::string CurrentLogPath;   // design name
    const std::string PreviousLogPath;  // design name

  private:
    void Rotate();
    void StartOver();
    bool OpenCurrent();

    Framework::DefaultLogHelper m_Default;
    size_t m_MaxBytes;
    std::mutex m_Mutex;
    std::FILE* m_File = nullptr;
    size_t m_Bytes = 0;
    int m_Sink = 0;
};

}  // namespace DrelkGame
