#pragma once
// What the ad manager reports of a rewarded ad: its show ("ad_record", the lifetime counts and the
// rewarded-ad milestones), its click and its paid revenue (the revenue milestones).
#include <string>

namespace DrelkGame {

class AdTracking {
  public:
    static constexpr const char* kRewardedShowCountKey = "rewarded_ad_show_count";

    static void OnRewardedShown(const std::string& placement);
    static void OnClicked();
    static void OnRevenuePaid(double revenue);
};

}  // namespace DrelkGame
