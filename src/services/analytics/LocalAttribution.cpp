/*
 * Turns attribution calls into JSON lines and hands them to a batched writer. TrackEvent builds a
 * line and passes it to Record, which either queues it in m_Buffer or sends it straight to Write.
 * Start writes its own line at once and empties the queue in a later delivery, so until then new
 * events queue behind older ones and order is kept. Write adds the global parameters and masks
 * secrets last, so queued events get the globals as they stand when written.
 */
#include "services/analytics/LocalAttribution.h"

#include <algorithm>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/Secrets.h"
#include "services/core/ServiceSettingLookup.h"

namespace Services {
namespace {
constexpr const char* kSection = "attribution";

const char* EnvironmentText(AttributionEnvironment e) {
    return e == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

const char* LogLevelText(AttributionLogLevel l) {
    switch (l) {
        case AttributionLogLevel::Verbose:
            return "verbose";
        case AttributionLogLevel::Debug:
            return "debug";
        case AttributionLogLevel::Info:
            return "info";
        case AttributionLogLevel::Warn:
            return "warn";
        case AttributionLogLevel::Error:
            return "error";
        default:
            return "suppress";
    }
}
}  // namespace

LocalAttribution::LocalAttribution() : m_Writer(kFileName) {
    // Starting from the current state means an app already paused at construction does not count
    // as a new pause.
    m_WasPaused = Engine::Application::isPaused();
    // A paused app may never come back: what it recorded is on disk first.
    m_Watch = Deliveries::EveryFrame(
        [this] {
            bool paused = Engine::Application::isPaused();
            // Flush makes this thread wait for the writer, so it runs once on the change to paused
            // and not on every paused frame.
            if (paused && !m_WasPaused) m_Writer.Flush();
            m_WasPaused = paused;
            if (Engine::Application::quitRequested() && !m_QuitSeen) {
                m_QuitSeen = true;
                m_Writer.Flush();
            }
        },
        this);
}

LocalAttribution::~LocalAttribution() {
    // The frame watch and the delayed emptying of the queue both capture this object, so neither
    // may outlive it.
    Deliveries::CancelOwner(this);
}

void LocalAttribution::Start(const AttributionConfig& config) {
    if (m_Started) {
        Engine::Log::Warning("attribution: already started");
        return;
    }
    // Nothing has changed yet at this point, so a later Start with a token still works and events
    // keep queueing meanwhile.
    if (config.appToken.empty()) {
        Engine::Log::Error("attribution: no app token; the service does not start");
        return;
    }
    m_Started = true;
    // This goes directly to Write, so the start line comes before the queued events even though
    // their times, taken in TrackEvent, are earlier.
    Write({{"type", "start"},
           {"appToken", Secrets::Mask(config.appToken)},
           {"accountId", Secrets::Mask(config.accountId)},
           {"environment", EnvironmentText(config.environment)},
           {"logLevel", LogLevelText(config.logLevel)},
           {"time", Engine::WallClock::UtcNowMillis()}});
    // Waiting events leave a moment later, as the real service sends in the background: the global
    // parameters added right after the start are on them too.
    Deliveries::After(
        0,
        [this] {
            auto waiting = std::move(m_Buffer);
            // A moved-from deque has no promised content. It must be empty here, because Record
            // keeps queueing as long as it holds anything.
            m_Buffer.clear();
            for (auto& line : waiting) Write(std::move(line));
        },
        this);
}

void LocalAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    m_Globals[key] = value;
}

void LocalAttribution::RemoveGlobalCallbackParameter(const std::string& key) {
    m_Globals.erase(key);
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    if (event.token.empty()) {
        Engine::Log::Warning("attribution: an event without a token is dropped");
        return;
    }
    // Starting from an object makes an event without parameters write {} and not null.
    nlohmann::json callback = nlohmann::json::object();
    for (auto& [k, v] : event.callbackParameters) callback[k] = v;
    nlohmann::json partner = nlohmann::json::object();
    for (auto& [k, v] : event.partnerParameters) partner[k] = v;
    nlohmann::json line = {{"type", "event"},
                           {"token", event.token},
                           {"callbackParameters", std::move(callback)},
                           {"partnerParameters", std::move(partner)},
                           {"time", Engine::WallClock::UtcNowMillis()}};
    // This tests whether a revenue was given, so a revenue of 0 is still written with its
    // currency.
    if (event.revenue) {
        line["revenue"] = *event.revenue;
        line["currency"] = event.currency;
    }
    if (!event.transactionId.empty()) line["transactionId"] = event.transactionId;
    Record(std::move(line));
}

void LocalAttribution::Record(nlohmann::json line) {
    if (!ServiceSettingOr<bool>(kSection, "enabled", true)) return;
    // The second condition covers the time between Start and the delivery that empties the queue:
    // writing directly then would overtake older events.
    if (!m_Started || !m_Buffer.empty()) {
        // Clamping before the cast keeps a negative setting from becoming a huge limit. With 500,
        // the 501st waiting event pushes out the first; with 0 the queue stays empty and the new
        // event itself is dropped.
        size_t limit = static_cast<size_t>(
            std::max<int64_t>(0, ServiceSettingOr<int64_t>(kSection, "bufferLimit", 500)));
        if (m_Buffer.size() >= limit) {
            if (!m_DropReported)
                Engine::Log::Warning("attribution: too many events before the start; the oldest are dropped");
            m_DropReported = true;
            if (m_Buffer.empty()) return;
            m_Buffer.pop_front();
        }
        m_Buffer.push_back(std::move(line));
        return;
    }
    Write(std::move(line));
}

void LocalAttribution::Write(nlohmann::json line) {
    // Checked again because Start does not pass through Record, and the setting may have changed
    // while an event waited.
    if (!ServiceSettingOr<bool>(kSection, "enabled", true)) return;
    if (line.value("type", "") == "event") {
        // The event's own parameters win over the global ones of the same name.
        nlohmann::json merged = nlohmann::json::object();
        // Globals go in first so the event overwrites them: a global level=3 and an event level=5
        // give 5.
        for (auto& [k, v] : m_Globals) merged[k] = v;
        for (auto& [k, v] : line["callbackParameters"].items()) merged[k] = v;
        line["callbackParameters"] = std::move(merged);
        Secrets::MaskProperties(line["callbackParameters"]);
        Secrets::MaskProperties(line["partnerParameters"]);
    }
    // Read for each line, so a changed setting applies from the next one. Values under 4096,
    // negative ones included, become 4096 before the cast to an unsigned size.
    m_Writer.SetMaxBytes(static_cast<size_t>(
        std::max<int64_t>(4096, ServiceSettingOr<int64_t>(kSection, "maxFileBytes", 1024 * 1024))));
    m_Writer.Append(std::move(line));
}

}  // namespace Services
