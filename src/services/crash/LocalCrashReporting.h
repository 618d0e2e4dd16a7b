#pragma once
// Crash reports on the device: each report is one JSON line in <persistent>/services/crash-reports.jsonl
// with its breadcrumbs and keys; the user id is written masked. With uncaught exceptions reported as
// fatal, an exception that escapes to std::terminate is written as a fatal report before the process
// ends. "crash" section: collectionEnabled, maxBreadcrumbs, maxFileBytes.
#include <deque>
#include <exception>
#include <map>

#include "services/core/JsonLineFile.h"
#include "services/crash/CrashReporting.h"

namespace Services {

class LocalCrashReporting final : public CrashReporting {
  public:
    static constexpr const char* kFileName = "crash-reports.jsonl";

    LocalCrashReporting();
    ~LocalCrashReporting() override;

    void SetCollectionEnabled(bool enabled) override { m_Enabled = enabled; }
    bool IsCollectionEnabled() const override { return m_Enabled; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    bool ReportsUncaughtExceptionsAsFatal() const override { return m_Fatal; }
    void Log(const std::string& message) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override { m_UserId = id; }
    void RecordException(const std::string& type, const std::string& message, const std::string& stackTrace,
                         bool fatal = false) override;

    std::string FilePath() const { return m_File.Path(); }

  private:
    static void OnTerminate();

    JsonLineFile m_File;
    bool m_Enabled = true;
    std::deque<std::string> m_Breadcrumbs;
    std::map<std::string, std::string> m_Keys;
    std::string m_UserId;
    bool m_Fatal = false;
    std::terminate_handler m_PreviousTerminate = nullptr;
};

}  // namespace Services
