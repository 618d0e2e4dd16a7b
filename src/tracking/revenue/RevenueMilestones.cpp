/*
 * Checks the player's running totals against configured milestones and sends an attribution event
 * for each one reached. A change of the totals loads the configuration on first use, goes through
 * the general list and, on the first lifetime day, through a second list as well. A reached
 * milestone is matched again at later changes; the flag that TrackAttributionOnce keeps in
 * Preferences is what limits its event to one.
 */
#include "tracking/revenue/RevenueMilestones.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/resource/Asset.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"
#include "services/ServiceLocator.h"
#include "services/analytics/Attribution.h"
#include "tracking/EventTrackerCore.h"
#include "tracking/TrackerGameState.h"
#include "tracking/revenue/UserArpManager.h"

namespace DrelkGame {

namespace {

// A token that is empty or all white space counts as absent, and its milestone is then logged but
// not sent. The lambda takes unsigned char because isspace is undefined for negative values.
bool Usable(const std::string& token) {
    return std::any_of(token.begin(), token.end(), [](unsigned char c) { return !std::isspace(c); });
}

// Owns the parsed configuration. EventTrackerCore::EventConfig points into it, so it is a function
// static that lives until the process ends.
std::optional<UserAjustEventConfig>& Loaded() {
    static std::optional<UserAjustEventConfig> config;
    return config;
}

}  // namespace

void RevenueMilestones::OnUserArpChanged() {
    UserArpManager& arp = UserArpManager::Instance();
    Decimal adArp = arp.GetCurrentArpValue(ArpType::AD);
    Decimal iapArp = arp.GetCurrentArpValue(ArpType::IAP);
    Engine::Log::Info(Engine::Str("UserArpManager#OnUserArpChanged adArp=", adArp.ToString(),
                                  " iapArp=", iapArp.ToString()));
    const UserAjustEventConfig* config = GetEventConfig();
    // Without a configuration the change is only logged. Totals that passed a target meanwhile
    // still match at a later change, since the test is "at least".
    if (!config) return;
    for (const UserArpEvent& m : config->arpEvents) RecordArpMilestone(m, adArp, iapArp);
    // The first-day lists come on top of the general ones, not in their place.
    if (IsFirstLifetimeDay())
        for (const UserArpEvent& m : config->arpEventsDay0) RecordArpMilestone(m, adArp, iapArp);
}

void RevenueMilestones::OnUserAdIpuChange(int32_t adCount) {
    Engine::Log::Info(Engine::Str("UserArpManager#OnUserAdIpuChange adCount=", adCount));
    const UserAjustEventConfig* config = GetEventConfig();
    if (!config) return;
    for (const UserAdIpuEvent& m : config->adIpuEvents) RecordAdIpu(m, adCount);
    if (IsFirstLifetimeDay())
        for (const UserAdIpuEvent& m : config->adIpuEventsDay0) RecordAdIpu(m, adCount);
}

void RevenueMilestones::RecordArpMilestone(const UserArpEvent& milestone, const Decimal& adArp,
                                           const Decimal& iapArp) {
    Decimal sum;
    // arpType is a set of bits: 1 takes the ad value, 2 the IAP value and 3 the sum of both. With
    // neither bit the sum stays 0.
    if (milestone.arpType & 1) sum = sum + adArp;
    if (milestone.arpType & 2) sum = sum + iapArp;
    // The float target read to 7 significant digits: the float nearest 0.3 is 0.3.
    Decimal target = Decimal::FromDouble(milestone.targetArp, 7);
    // Reaching the target exactly is enough. Ad 0.1 plus IAP 0.2 is exactly 0.3 and meets a target
    // of 0.3, which it would miss against the float's full value of about 0.300000012.
    if (sum < target) return;
    Engine::Log::Info(Engine::Str("UserArpManager#RecordArp name=", milestone.name,
                                  " targetValue=", target.ToString(), " matchValue=", sum.ToString(),
                                  " adjustEvent=", milestone.adjustEventAndroid));
    if (Usable(milestone.adjustEventAndroid))
        TrackAttributionOnce(milestone.adjustEventAndroid, milestone.name);
}

void RevenueMilestones::RecordAdIpu(const UserAdIpuEvent& milestone, int32_t adCount) {
    // A count that jumps past the target still matches, so 12 reaches a target of 10.
    if (adCount < milestone.targetCount) return;
    Engine::Log::Info(Engine::Str("UserArpManager#RecordAdIpu name=", milestone.name, " targetValue=",
                                  milestone.targetCount, " adjustEvent=", milestone.adjustEventAndroid));
    if (Usable(milestone.adjustEventAndroid))
        TrackAttributionOnce(milestone.adjustEventAndroid, milestone.name);
}

void RevenueMilestones::RecordLevel(const UserLevelEvent& milestone, int32_t level) {
    // Unlike the other two checks this one needs the exact level: a call with level 11 does not
    // report a milestone for level 10.
    if (level != milestone.targetLevel) return;
    Engine::Log::Info(Engine::Str("UserArpManager#RecordLevel name=", milestone.name, " targetValue=",
                                  milestone.targetLevel, " adjustEvent=", milestone.adjustEventAndroid));
    if (Usable(milestone.adjustEventAndroid))
        TrackAttributionOnce(milestone.adjustEventAndroid, milestone.name);
}

void RevenueMilestones::TrackAttributionOnce(const std::string& token, const std::string& desc) {
    // The key is built from the token alone, so milestones that share a token send one event
    // between them, the general and first-day lists included.
    const std::string key = "adjust_recorded_" + token;
    if (Engine::Preferences::GetInt(key, 0) == 1) return;
    Services::ServiceLocator::Attribution().TrackEvent(Services::AttributionEvent(token));
    // Set after the event is handed over, so a run stopped between the two sends it again instead
    // of losing it.
    Engine::Preferences::SetInt(key, 1);
    Engine::Log::Info(Engine::Str("GameEventTracker#TrackAttributionOnce token=", token, " desc=", desc));
}

const UserAjustEventConfig* RevenueMilestones::GetEventConfig() {
    // Only a successful load is kept. After a failure the pointer stays null, and the next call
    // looks for the asset again.
    if (EventTrackerCore::EventConfig) return EventTrackerCore::EventConfig;
    const std::string name = AssetUtility::GetAsset(UserAjustEventConfig::kShortPath);
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    if (!resources || !Framework::AssetExists(resources->HasAsset(name))) {
        Engine::Log::Info("Can not find UserArpEventConfig, path -> " + name);
        return nullptr;
    }
    Framework::AssetHandle asset = resources->LoadAssetSync(name, Framework::AssetKind::Text);
    // This text is logged when the asset handle is empty, since Parse does not run then.
    std::string error = "it does not load";
    std::optional<UserAjustEventConfig> config =
        asset ? UserAjustEventConfig::Parse(std::string(asset->Text()), &error) : std::nullopt;
    if (!config) {
        Engine::Log::Error("UserAjustEventConfig: " + name + " is unusable (" + error +
                           "); no milestone is reported");
        return nullptr;
    }
    // The configuration is moved into its static place before the pointer is taken; the local one
    // ends with this call.
    Loaded() = std::move(config);
    EventTrackerCore::EventConfig = &*Loaded();
    return EventTrackerCore::EventConfig;
}

bool RevenueMilestones::IsFirstLifetimeDay() {
    // Lifetime days count from 1 here, so the Day0 lists apply on day 1. An unset callback means
    // it is not the first day.
    auto& day = TrackerGameState::Get().lifetimeDay;
    return day && day() == 1;
}

}  // namespace DrelkGame
