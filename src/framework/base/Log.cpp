/*
 * Routes messages to one shared helper, which can be chosen by name from registered factories. The
 * helper, the factories and their mutex sit in a single state object reached through S().
 * UseHelper turns a name into a helper and hands it to SetHelper, and Write then sends its
 * messages there.
 */
#include "framework/base/Log.h"

#include <map>
#include <mutex>

#include "engine/log/Log.h"

namespace Framework {

namespace {

struct LogState {
    // Recursive, so a helper that logs through Log inside its own Write doesn't lock itself out.
    std::recursive_mutex mutex;
    std::unique_ptr<LogHelper> helper = std::make_unique<DefaultLogHelper>();
    std::map<std::string, Log::HelperFactory> factories;
};

LogState& S() {
    static LogState s;
    return s;
}

}  // namespace

void DefaultLogHelper::Write(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Debug:
            Engine::Log::Debug(message);
            break;
        case LogLevel::Info:
            Engine::Log::Info(message);
            break;
        case LogLevel::Warning:
            Engine::Log::Warning(message);
            break;
        case LogLevel::Error:
            Engine::Log::Error(message);
            break;
        case LogLevel::Fatal:
            Engine::Log::Error(Engine::Str("FATAL ", message));
            break;
    }
}

// The lock is held until the helper returns, so another thread can't replace and destroy it
// midway.
void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().helper->Write(level, message);
}

void Log::SetHelper(std::unique_ptr<LogHelper> helper) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    S().helper = helper ? std::move(helper) : std::make_unique<DefaultLogHelper>();
}

LogHelper& Log::Helper() {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    return *S().helper;
}

void Log::RegisterHelper(const std::string& typeName, HelperFactory factory) {
    std::lock_guard<std::recursive_mutex> lock(S().mutex);
    if (factory)
        S().factories[typeName] = std::move(factory);
    else
        S().factories.erase(typeName);
}

bool Log::UseHelper(const std::string& typeName) {
    // Tested before the lookup, so a factory registered under this name is never used.
    if (typeName == "DefaultLogHelper") {
        SetHelper(nullptr);
        return true;
    }
    // The factory is copied under the lock but run after its release, so building a helper doesn't
    // hold up logging on other threads.
    HelperFactory factory;
    {
        std::lock_guard<std::recursive_mutex> lock(S().mutex);
        auto it = S().factories.find(typeName);
        if (it != S().factories.end()) factory = it->second;
    }
    auto helper = factory ? factory() : nullptr;
    if (!helper) {
        Engine::Log::Error(
            Engine::Str("log helper '", typeName, "' is not registered; the current one stays"));
        return false;
    }
    SetHelper(std::move(helper));
    return true;
}

}  // namespace Framework
