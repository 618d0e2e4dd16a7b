/*
 * Collects breadcrumbs, keys and a user id in memory and writes them into every report it appends
 * to the file. RecordException builds the report, and the uncaught path ends there too:
 * SetReportUncaughtExceptionsAsFatal installs OnTerminate and publishes the object in g_Fatal,
 * from which the static handler finds its reporter. The limits are read from the settings at each
 * use, while collectionEnabled is read only at construction.
 */
#include "services/crash/LocalCrashReporting.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/Secrets.h"
#include "services/core/SectionSettings.h"

namespace Services {
namespace {
constexpr const char* kSection = "crash";
// The reporter that std::terminate reports through; one at a time.
std::atomic<LocalCrashReporting*> g_Fatal{nullptr};
}  // namespace

LocalCrashReporting::LocalCrashReporting() : m_File(kFileName) {
    m_Enabled = SectionSettings(kSection).Flag("collectionEnabled", true);
}

LocalCrashReporting::~LocalCrashReporting() {
    // Puts the earlier handler back and withdraws the pointer, so OnTerminate cannot reach a
    // destroyed reporter.
    SetReportUncaughtExceptionsAsFatal(false);
}

void LocalCrashReporting::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    // m_Fatal makes repeated calls harmless: a second install would save OnTerminate as its own
    // predecessor and lose the real one.
    if (fatal && !m_Fatal) {
        m_Fatal = true;
        m_PreviousTerminate = std::set_terminate(&LocalCrashReporting::OnTerminate);
        g_Fatal = this;
    } else if (!fatal && m_Fatal) {
        m_Fatal = false;
        std::set_terminate(m_PreviousTerminate);
        m_PreviousTerminate = nullptr;
        LocalCrashReporting* self = this;
        // Clears the slot only if it still holds this object; another reporter registered since
        // then stays in place.
        g_Fatal.compare_exchange_strong(self, nullptr);
    }
}

void LocalCrashReporting::OnTerminate() {
    // Taking the pointer out means one registration gives at most one report, even if terminate is
    // entered again.
    LocalCrashReporting* self = g_Fatal.exchange(nullptr);
    std::terminate_handler next = self ? self->m_PreviousTerminate : nullptr;
    if (self) {
        std::string type = "std::terminate", message = "terminate called without an active exception";
        // Rethrowing is how the handler learns what escaped; with no active exception the default
        // texts above stay.
        if (auto current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                type = "std::exception";
                message = e.what();
            } catch (...) {
                type = "unknown exception";
                message = "an exception of an unknown type escaped";
            }
        }
        // Still subject to m_Enabled: with collection off nothing is written, and the process ends
        // the same way.
        self->RecordException(type, message, "", true);
    }
    // A terminate handler must not return, so abort covers both a missing and a returning
    // predecessor.
    if (next) next();
    std::abort();
}

void LocalCrashReporting::Log(const std::string& message) {
    // Clamped before the cast, so -5 becomes 0 and not a huge size. With a limit of 0 the new
    // message is dropped again at once.
    size_t limit = static_cast<size_t>(
        std::clamp<int64_t>(SectionSettings(kSection).Integer("maxBreadcrumbs", 30), 0, 1000));
    m_Breadcrumbs.push_back(message);
    while (m_Breadcrumbs.size() > limit) m_Breadcrumbs.pop_front();
}

void LocalCrashReporting::SetCustomKey(const std::string& key, const std::string& value) {
    if (!key.empty()) m_Keys[key] = value;
}

void LocalCrashReporting::RecordException(const std::string& type, const std::string& message,
                                          const std::string& stackTrace, bool fatal) {
    // Breadcrumbs and keys are not cleared by a report, so later reports carry them again.
    if (!m_Enabled) return;
    nlohmann::json keys = nlohmann::json::object();
    for (auto& [k, v] : m_Keys) keys[k] = v;
    // Masks the copy; m_Keys keeps the values as they were set.
    Secrets::MaskProperties(keys);
    nlohmann::json line = {{"type", fatal ? "fatal" : "non-fatal"},
                           {"exception", type},
                           {"message", message},
                           {"stackTrace", stackTrace},
                           {"breadcrumbs", m_Breadcrumbs},
                           {"keys", std::move(keys)},
                           {"userId", Secrets::Mask(m_UserId)},
                           {"time", Engine::WallClock::UtcNowMillis()}};
    // The floor also catches negative settings before the cast: 100 or -1 both give 4096.
    m_File.SetMaxBytes(static_cast<size_t>(
        std::max<int64_t>(4096, SectionSettings(kSection).Integer("maxFileBytes", 1024 * 1024))));
    m_File.Append(line);
}

}  // namespace Services
