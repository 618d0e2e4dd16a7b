#pragma once
// The framework's log calls. Messages go to a pluggable helper; the default one forwards to the
// engine log. Helpers can be registered by type name so the base component can pick one from its
// settings.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

enum class LogLevel { Debug, Info, Warning, Error, Fatal };

class LogHelper {
  public:
    virtual ~LogHelper() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// Forwards to Engine::Log; Fatal becomes an error line marked "FATAL".
class DefaultLogHelper final : public LogHelper {
  public:
    void Write(LogLevel level, std::string_view message) override;
};

class Log {
  public:
    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }
    static void Fatal(std::string_view m) { Write(LogLevel::Fatal, m); }

    // nullptr puts the default helper back.
    static void SetHelper(std::unique_ptr<LogHelper> helper);
    static LogHelper& Helper();

    using HelperFactory = std::function<std::unique_ptr<LogHelper>()>;
    // "DefaultLogHelper" is always known.
    static void RegisterHelper(const std::string& typeName, HelperFactory factory);
    // Installs the helper of that name; false (and the current helper kept) when unknown.
    static bool UseHelper(const std::string& typeName);
};

}  // namespace Framework
