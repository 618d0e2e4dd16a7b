#pragma once
// Crash reporting: breadcrumbs, custom keys and recorded exceptions, and optionally uncaught
// exceptions reported as fatal crashes.
#include <string>

namespace Services {

class CrashReporting {
  public:
    virtual ~CrashReporting() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool IsCollectionEnabled() const = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual bool ReportsUncaughtExceptionsAsFatal() const = 0;
    // A breadcrumb that goes with the next report.
    virtual void Log(const std::string& message) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void RecordException(const std::string& type, const std::string& message,
                                 const std::string& stackTrace, bool fatal = false) = 0;
};

}  // namespace Services
