/*
 * Leaves local traces of purchase, tracking consent, charm and ad moments without calling
 * EventTrackerCore::Track. The marker that TrackPurchaseStart resets is read back by
 * TrackStoreRewardError and by PurchaseEvents, and the two ad count hooks share CacheLifetimeDay.
 */
#include "tracking/hooks/EffectHooks.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/io/CommandMessageLog.h"
#include "tracking/EventTrackerCore.h"
#include "tracking/TrackerGameState.h"
#include "tracking/events/PurchaseEvents.h"

namespace DrelkGame {

namespace {

void CacheLifetimeDay() {
    // A cached day of 1 or more is kept and the callback is not asked again. A 0, as when no
    // callback is registered, lets the next call retry.
    if (EventTrackerCore::CachedLifetimeDay >= 1) return;
    auto& day = TrackerGameState::Get().lifetimeDay;
    EventTrackerCore::CachedLifetimeDay = day ? day() : 0;
}

}  // namespace

void EffectHooks::TrackPurchaseStart(const std::string&, int32_t) {
    // This has to run before the purchase result is reported; otherwise a 1 left by the loading
    // page would go out as its error_path.
    Engine::Preferences::SetInt(PurchaseEvents::kPurchaseMarker, 0);
}

void EffectHooks::TrackStoreRewardError(const std::string&, const std::string& order_id,
                                        int32_t reward_type) {
    auto& procedure = TrackerGameState::Get().currentProcedureName;
    // A marker that was never stored reads as 0, just like one reset by TrackPurchaseStart. The
    // scene is empty text when no procedure callback is registered.
    CommandMessageLog::AppendMessage(Engine::Str(
        "store_reward, error_path=", Engine::Preferences::GetInt(PurchaseEvents::kPurchaseMarker, 0),
        ", order_id=", order_id, ", scene=", procedure ? procedure() : std::string(),
        ", reward_type=", reward_type));
}

void EffectHooks::MarkAttGuideShown() {
    CommandMessageLog::AppendCommand("ad_tracking_guide_imp");
}

void EffectHooks::TrackAttResult(const std::string& action) {
    CommandMessageLog::AppendCommand("ad_tracking_action_" + action);
}

void EffectHooks::TrackCharmClick(int32_t current_charm_level) {
    Engine::Log::Info(Engine::Str("Character_charm_click, current_charm_level=", current_charm_level));
}

// The count is ignored; the call only serves as a moment to fill the cached day, as does
// TrackAdShowCountBucket.
void EffectHooks::TrackDayOneAdCount(int32_t) {
    CacheLifetimeDay();
}

void EffectHooks::TrackAdShowCountBucket(int32_t) {
    CacheLifetimeDay();
}

}  // namespace DrelkGame
