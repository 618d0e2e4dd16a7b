/*
 * Turns three moments of a rewarded ad into tracking events and revenue records. The class holds
 * no state of its own: the count of rewarded shows lives in the preferences, and each show raises
 * it by one and hands the new value to UserArpManager.
 */
#include "ads/AdTracking.h"

#include "engine/io/Preferences.h"
#include "tracking/GameEventTracker.h"
#include "tracking/revenue/UserArpManager.h"

namespace DrelkGame {

void AdTracking::OnRewardedShown(const std::string& placement) {
    GameEventTracker::CountAdShow();
    GameEventTracker::Track("ad_record", TrackObjectMap{{"ad_tag", placement}, {"ad_state", "shown"}});
    // A missing key reads as 0, so the first show stores and reports 1.
    const int shown = Engine::Preferences::GetInt(kRewardedShowCountKey, 0) + 1;
    Engine::Preferences::SetInt(kRewardedShowCountKey, shown);
    GameEventTracker::TrackAdShowCountBucket(Engine::Preferences::GetInt("kAdTotalShowCountKey", 0));
    UserArpManager::Instance().OnAdCountChanged(shown);
}

void AdTracking::OnClicked() {
    GameEventTracker::CountAdClick();
    GameEventTracker::TrackDayOneAdCount(Engine::Preferences::GetInt("kAdTotalShowCountKey", 0));
}

void AdTracking::OnRevenuePaid(double revenue) {
    UserArpManager::Instance().RecordArp(ArpType::AD, Decimal::FromDouble(revenue));
}

}  // namespace DrelkGame
