/*
 * Turns tracked events into JSON lines and appends them to a file through m_Writer. Explicit
 * events, automatic events and the start and sharing entries all pass through Record, which drops
 * them when the section is disabled and buffers them until Start. Start writes its own entry first
 * and then replays the buffer. A check on every frame turns pausing, resuming and quitting into
 * automatic events and flushes the writer. The device id and the install flag are kept in
 * ServiceState across runs.
 */
#include "services/analytics/LocalAnalyticsCollector.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/analytics/PersonalDataScrub.h"
#include "services/core/JsonFields.h"
#include "services/core/Secrets.h"
#include "services/core/ServiceSettingLookup.h"
#include "services/core/ServiceState.h"

namespace Services {
namespace {
constexpr const char* kSection = "analytics";
}

LocalAnalyticsCollector::LocalAnalyticsCollector()
    : m_Writer(kFileName, [](nlohmann::json& line, const std::string& path) {
          // Lines without properties, such as the start entry, are left alone. The scrub also gets
          // the folder two levels above the file: for /a/b/c that is /a.
          if (line.contains("properties"))
              PersonalDataScrub::Scrub(line["properties"],
                                       std::filesystem::path(path).parent_path().parent_path().string());
      }) {
    auto state = ServiceState::Get(kSection);
    m_DistinctId = JsonFields::Text(state, "distinctId");
    // Only a first run finds no id; the new one is saved at once so that later runs report the
    // same device.
    if (m_DistinctId.empty()) {
        m_DistinctId = Secrets::RandomHex(32);
        state["distinctId"] = m_DistinctId;
        ServiceState::Set(kSection, state);
    }
    WatchForeground();
}

// The frame watch captures this and would otherwise go on running after the object is gone.
LocalAnalyticsCollector::~LocalAnalyticsCollector() {
    Deliveries::CancelOwner(this);
}

void LocalAnalyticsCollector::Start(const std::string& appId, const std::string& serverUrl) {
    if (m_Started) {
        Engine::Log::Warning("analytics: the collector is already started");
        return;
    }
    if (appId.empty()) {
        Engine::Log::Error("analytics: no app id; the collector does not start");
        return;
    }
    // Must be set before the replay below, or Record would put the waiting events back into the
    // buffer.
    m_Started = true;
    Record({{"type", "start"},
            {"appId", Secrets::Mask(appId)},
            {"serverUrl", Secrets::Mask(serverUrl)},
            {"time", Engine::WallClock::UtcNowMillis()}});
    // Events sent before the start go out now, in the order they came.
    auto waiting = std::move(m_Buffer);
    // A moved-from container is valid but its content is unspecified, so it is emptied explicitly.
    m_Buffer.clear();
    for (auto& line : waiting) Record(std::move(line));
}

void LocalAnalyticsCollector::EnableAttributionSharing() {
    if (m_Sharing) return;
    m_Sharing = true;
    Record({{"type", "sharing"}, {"attribution", true}, {"time", Engine::WallClock::UtcNowMillis()}});
}

void LocalAnalyticsCollector::EnableAutoEvents(unsigned events) {
    // Only newly enabled kinds act: with 1 already on, a call with 5 leaves 4, so the install is
    // handled and no second app_start is sent.
    unsigned added = events & ~m_AutoEvents;
    m_AutoEvents |= events;
    if (added & AutoEvents::kAppInstall) {
        auto state = ServiceState::Get(kSection);
        if (!JsonFields::Flag(state, "installed")) {
            state["installed"] = true;
            ServiceState::Set(kSection, state);
            TrackAuto("app_install");
        }
    }
    // The app is already running, so the frame watch would see no change to report for this start.
    if (added & AutoEvents::kAppStart) TrackAuto("app_start");
}

void LocalAnalyticsCollector::WatchForeground() {
    // Starting from the current state keeps the first frame from reporting a change that did not
    // happen.
    m_WasPaused = Engine::Application::isPaused();
    m_Watch = Deliveries::EveryFrame(
        [this] {
            bool paused = Engine::Application::isPaused();
            if (paused != m_WasPaused) {
                m_WasPaused = paused;
                if (paused && (m_AutoEvents & AutoEvents::kAppEnd)) TrackAuto("app_end");
                if (!paused && (m_AutoEvents & AutoEvents::kAppStart)) TrackAuto("app_start");
                // A paused app may never come back: what it recorded is on disk first.
                if (paused) m_Writer.Flush();
            }
            if (Engine::Application::quitRequested() && !m_QuitSeen) {
                m_QuitSeen = true;
                // A paused app has already had its app_end when it was paused, so quitting from
                // there adds none.
                if ((m_AutoEvents & AutoEvents::kAppEnd) && !paused) TrackAuto("app_end");
                m_Writer.Flush();
            }
        },
        this);
}

void LocalAnalyticsCollector::TrackAuto(const std::string& eventName) {
    Record({{"type", "event"},
            {"event", eventName},
            {"auto", true},
            {"properties", nlohmann::json::object()},
            {"time", Engine::WallClock::UtcNowMillis()}});
}

void LocalAnalyticsCollector::Track(const std::string& eventName, nlohmann::json properties) {
    if (eventName.empty()) {
        Engine::Log::Warning("analytics: an event without a name is dropped");
        return;
    }
    if (!properties.is_object()) {
        // Null is accepted quietly as no properties; other values that are not a map are worth a
        // warning.
        if (!properties.is_null())
            Engine::Log::Warning(
                Engine::Str("analytics: properties of ", eventName, " are not a map; sent without them"));
        properties = nlohmann::json::object();
    }
    // Built member by member: a braced list would build and copy a pair array for each member.
    nlohmann::json line(nlohmann::json::value_t::object);
    line["type"] = "event";
    line["event"] = eventName;
    line["properties"] = std::move(properties);
    // Stamped here and not when written, so an event that waits in the buffer keeps the moment it
    // was tracked.
    line["time"] = Engine::WallClock::UtcNowMillis();
    Record(std::move(line));
}

// Settings are read for each line, so changes apply without a restart.
void LocalAnalyticsCollector::Record(nlohmann::json line) {
    // Read without copying the section: an event costs the frame little.
    if (!ServiceSettingOr<bool>(kSection, "enabled", true)) return;
    auto type = line.find("type");
    bool isStart = type != line.end() && *type == "start";
    if (!m_Started && !isStart) {
        // A negative limit counts as 0, and with 0 each early event is dropped. With 500, the
        // 501st event pushes out the first.
        size_t limit = static_cast<size_t>(
            std::max<int64_t>(0, ServiceSettingOr<int64_t>(kSection, "bufferLimit", 500)));
        if (m_Buffer.size() >= limit) {
            if (!m_DropReported)
                Engine::Log::Warning(
                    "analytics: too many events before the collector started; the oldest are dropped");
            m_DropReported = true;
            // Reached with a limit of 0: there is nothing to pop, and the new line is dropped
            // instead.
            if (m_Buffer.empty()) return;
            m_Buffer.pop_front();
        }
        m_Buffer.push_back(std::move(line));
        return;
    }
    // Values below 4096 are raised to it, so a setting of 100 gives 4096 bytes. The writer is told
    // only when the value changes.
    auto maxBytes = static_cast<size_t>(
        std::max<int64_t>(4096, ServiceSettingOr<int64_t>(kSection, "maxFileBytes", 1024 * 1024)));
    if (maxBytes != m_MaxBytes) m_Writer.SetMaxBytes(m_MaxBytes = maxBytes);
    m_Writer.Append(std::move(line));
}

}  // namespace Services
