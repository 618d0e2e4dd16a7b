/*
 * Plays the configuration server out of the local settings, keeping defaults, fetched and active
 * values in three separate maps of texts. A fetch reads its outcome and values at once, holds them
 * back for a configured delay, then lets Finish store them apart; only Activate copies them to
 * where reads look. Callers who start or join a fetch wait in one list and hear one outcome.
 * Delayed work is queued in Deliveries with this object as its owner.
 */
#include "services/remoteconfig/LocalRemoteConfig.h"

#include <set>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/SectionSettings.h"

namespace Services {
namespace {
constexpr const char* kSection = "remoteConfig";
}

LocalRemoteConfig::~LocalRemoteConfig() {
    // Queued lambdas hold a raw this pointer, so they must go before the members do; callers still
    // waiting then hear nothing.
    Deliveries::CancelOwner(this);
}

// Null quietly gives an empty map, while any other non-object is logged first and then also gives
// an empty map.
LocalRemoteConfig::Values LocalRemoteConfig::TextsOf(const nlohmann::json& object, const char* what) {
    Values out;
    if (object.is_null()) return out;
    if (!object.is_object()) {
        Engine::Log::Warning(Engine::Str("remote config: ", what, " are not a map of keys; ignored"));
        return out;
    }
    for (auto& [k, v] : object.items()) out[k] = ConfigValue::TextOf(v);
    return out;
}

void LocalRemoteConfig::SetDefaults(const nlohmann::json& defaults, std::function<void()> done) {
    // Replaces the whole map, so keys from an earlier call do not survive, and reads see the new
    // defaults before `done` runs.
    m_Defaults = TextsOf(defaults, "the defaults");
    if (done) Deliveries::After(0, std::move(done), this);
}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(FetchResult)> done) {
    if (m_InFlight) {  // joins the fetch already on its way
        // The joiner's own cache limit is not looked at; it gets whatever outcome the running
        // fetch has.
        m_Waiting.push_back(std::move(done));
        return;
    }
    int64_t now = Engine::WallClock::UtcNowMillis();
    // Tested before the cache, so a throttled period refuses even when the last values are still
    // young. The end time stays as it was: asking again does not lengthen the wait.
    if (m_Info.throttledEndTimeMillis > now) {
        m_Info.lastFetchStatus = LastFetchStatus::Failure;
        m_Info.lastFetchFailureReason = FetchFailureReason::Throttled;
        Deliveries::After(
            0,
            [done = std::move(done)] {
                if (done) done(FetchResult::Faulted);
            },
            this);
        return;
    }
    // With a limit of 60, a success 59999 ms ago is reused and one 60000 ms ago is not. A limit of
    // zero or less forces a fetch, and a zero m_LastSuccessMillis means none has succeeded yet.
    if (cacheExpirationSeconds > 0 && m_LastSuccessMillis > 0 &&
        now - m_LastSuccessMillis < cacheExpirationSeconds * 1000.0) {
        Deliveries::After(
            0,
            [done = std::move(done)] {
                if (done) done(FetchResult::Completed);
            },
            this);
        return;
    }
    SectionSettings s(kSection);
    // Taken before the status turns Pending, so that a cancelled fetch can put back the earlier
    // status, reason and times.
    FetchInfo before = m_Info;
    m_InFlight = true;
    m_Info.lastFetchStatus = LastFetchStatus::Pending;
    m_Waiting.push_back(std::move(done));
    // Outcome and values are fixed here, when the fetch starts; settings changed during the delay
    // count for the next fetch.
    std::string result = s.Text("fetchResult", "success");
    Values values = TextsOf(s.Value("values"), "the fetched values");
    Deliveries::After(
        s.Seconds("fetchSeconds", 0.5),
        [this, result, values = std::move(values), before]() mutable {
            Finish(result, std::move(values), before);
        },
        this);
}

void LocalRemoteConfig::Finish(const std::string& result, Values values, FetchInfo before) {
    // Cleared before the callbacks run, so one that calls Fetch again starts a new fetch instead
    // of joining this finished one.
    m_InFlight = false;
    int64_t now = Engine::WallClock::UtcNowMillis();
    FetchResult outcome = FetchResult::Faulted;
    if (result == "success") {
        m_Fetched = std::move(values);
        m_FetchedWaiting = true;
        m_Info.lastFetchStatus = LastFetchStatus::Success;
        m_Info.lastFetchFailureReason = FetchFailureReason::Invalid;
        m_Info.fetchTimeMillis = now;
        m_LastSuccessMillis = now;
        outcome = FetchResult::Completed;
    } else if (result == "throttled") {
        m_Info.lastFetchStatus = LastFetchStatus::Failure;
        m_Info.lastFetchFailureReason = FetchFailureReason::Throttled;
        double seconds = SectionSettings(kSection).Seconds("throttleSeconds", 3600);
        m_Info.throttledEndTimeMillis = now + static_cast<int64_t>(seconds * 1000.0);
    } else if (result == "cancelled") {
        m_Info = before;  // nothing was fetched
        outcome = FetchResult::Cancelled;
    } else {
        if (result != "error")
            Engine::Log::Warning(
                Engine::Str("remote config: unknown fetchResult \"", result, "\"; the fetch fails"));
        m_Info.lastFetchStatus = LastFetchStatus::Failure;
        m_Info.lastFetchFailureReason = FetchFailureReason::Error;
    }
    // Moved to a local list because a callback may call Fetch, which appends to m_Waiting while
    // this loop runs.
    auto waiting = std::move(m_Waiting);
    m_Waiting.clear();
    for (auto& done : waiting)
        if (done) done(outcome);
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    bool changed = false;
    if (m_FetchedWaiting) {
        // Compares whole maps: fetching the same values again reports false, as does activating
        // twice after one fetch.
        changed = m_Fetched != m_Active;
        m_Active = m_Fetched;
        m_FetchedWaiting = false;
    }
    if (done)
        Deliveries::After(
            0, [done = std::move(done), changed] { done(changed); }, this);
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    // The first source that has the key wins: activated values, then the game's defaults, then
    // those of the settings.
    if (auto it = m_Active.find(key); it != m_Active.end()) return {it->second, ConfigValueSource::Remote};
    if (auto it = m_Defaults.find(key); it != m_Defaults.end())
        return {it->second, ConfigValueSource::Default};
    // In-app defaults of the services file sit under the game's.
    auto shipped = SectionSettings(kSection).Value("defaults");
    if (shipped.is_object())
        if (auto it = shipped.find(key); it != shipped.end())
            return {ConfigValue::TextOf(*it), ConfigValueSource::Default};
    return {};
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    // The set drops keys found in several sources and sorts the rest: active {b, a} with defaults
    // {b, c} gives a, b, c.
    std::set<std::string> keys;
    for (auto* m : {&m_Active, &m_Defaults})
        for (auto& [k, v] : *m) keys.insert(k);
    auto shipped = SectionSettings(kSection).Value("defaults");
    if (shipped.is_object())
        for (auto& [k, v] : shipped.items()) keys.insert(k);
    return {keys.begin(), keys.end()};
}

}  // namespace Services
