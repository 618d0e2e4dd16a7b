/*
 * Passes game events to the analytics collector and the attribution service. Track completes an
 * object map and sends it directly, while TrackStrings goes through a RecordInternal overload that
 * queues until IsInitialized is set. FlushPending later replays that queue through the same
 * overload. Both overloads serve attribution first and then apply the region-or-language rule to
 * analytics.
 */
#include "tracking/EventTrackerCore.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "services/ServiceLocator.h"
#include "services/analytics/AnalyticsCollector.h"
#include "services/analytics/Attribution.h"
#include "services/device/DeviceInfo.h"
#include "tracking/ILevelProgress.h"
#include "tracking/TrackerGameState.h"

namespace DrelkGame {

void EventTrackerCore::Track(const std::string& path, std::optional<TrackObjectMap> paras,
                             const std::string& adjustEventToken) {
    TrackObjectMap map = paras ? std::move(*paras) : TrackObjectMap{};
    // Values supplied by the caller win; the common ones only fill gaps. "chapter" is left out
    // when no counter is installed or it returns no value.
    if (!map.Has("user_level")) map.Set("user_level", static_cast<int32_t>(ILevelProgress::Level()));
    if (!map.Has("chapter")) {
        auto& count = TrackerGameState::Get().storyLineHistoryCount;
        if (std::optional<int32_t> chapters = count ? count() : std::nullopt) map.Set("chapter", *chapters);
    }
    RecordInternal(path, map, adjustEventToken);
}

void EventTrackerCore::TrackStrings(const std::string& path, std::optional<TrackStringMap> paras,
                                    const std::string& adjustEventToken) {
    RecordInternal(path, paras ? *paras : TrackStringMap{}, adjustEventToken);
}

void EventTrackerCore::RecordInternal(const std::string& path, const TrackStringMap& paramDic,
                                      const std::string& adjustEventToken) {
    if (!IsInitialized) {
        // Makes room before adding: with 500 events queued, the next one pushes out the first and
        // the size stays 500. The warning appears once until ResetState.
        if (PendingEvents.size() >= kMaxPending) {
            if (!s_DropLogged)
                Engine::Log::Warning(
                    "GameEventTracker: the pending queue is full; the oldest events are dropped");
            s_DropLogged = true;
            PendingEvents.erase(PendingEvents.begin());
        }
        PendingEvents.push_back({path, paramDic, adjustEventToken});
        return;
    }
    // Comes before the region check, because that rule limits only the analytics event and not the
    // token.
    SendToAttribution(adjustEventToken);
    if (!RegionOrLanguageAllows()) return;
    nlohmann::json properties = nlohmann::json::object();
    for (auto& [k, v] : paramDic) properties[k] = v;
    Services::ServiceLocator::Analytics().Track(path, std::move(properties));
}

void EventTrackerCore::RecordInternal(const std::string& path, const TrackObjectMap& paramDic,
                                      const std::string& adjustEventToken) {
    SendToAttribution(adjustEventToken);
    if (!RegionOrLanguageAllows()) return;
    Services::ServiceLocator::Analytics().Track(path, paramDic.ToJson());
}

// IsInitialized must be true before this runs. Otherwise RecordInternal puts each event back in
// the queue and the final clear discards them all.
void EventTrackerCore::FlushPending() {
    // By index: an event raised while sending joins the end and still goes out in order.
    for (size_t i = 0; i < PendingEvents.size(); ++i) {
        // A copy, because a reference into the vector would dangle if the queue grew or was
        // cleared during the send.
        PendingTrackEvent event = PendingEvents[i];
        RecordInternal(event.path, event.paramDic, event.adjustEventToken);
    }
    PendingEvents.clear();
}

void EventTrackerCore::CountAdClick() {
    Engine::Preferences::SetInt("kAdTotalClickCountKey",
                                Engine::Preferences::GetInt("kAdTotalClickCountKey", 0) + 1);
}

void EventTrackerCore::CountAdShow() {
    Engine::Preferences::SetInt("kAdTotalShowCountKey",
                                Engine::Preferences::GetInt("kAdTotalShowCountKey", 0) + 1);
}

bool EventTrackerCore::RegionOrLanguageAllows() {
    // The region is tested first, so a US device passes in any language. Elsewhere the game must
    // be in English, and without a localization component the answer is no.
    if (Services::ServiceLocator::Device().RegionCode() == "US") return true;
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization && localization->GetLanguage() == Framework::Language::English;
}

void EventTrackerCore::SendToAttribution(const std::string& token) {
    // An empty token, the default of both entry methods, means the event has no attribution
    // counterpart.
    if (token.empty()) return;
    Services::ServiceLocator::Attribution().TrackEvent(Services::AttributionEvent(token));
}

// Queued events are discarded, not sent. Clearing s_DropLogged lets the next full queue warn
// again.
void EventTrackerCore::ResetState() {
    IsInitialized = false;
    PendingEvents.clear();
    CachedLifetimeDay = 0;
    EventConfig = nullptr;
    s_DropLogged = false;
}

}  // namespace DrelkGame
