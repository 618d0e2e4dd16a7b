#pragma once
// The oops reward: a rewarded ad asked to show that never reported back (the game closed or
// stopped as it started) pays, at the next home opening within 600 s, the level coins that were at
// stake. The ad manager notes each show request and clears the note at every report of the ad
// service. The coins are kept with the request they were at stake in: a show request takes the
// count the level success screen set just before it, and every report clears both, so a later
// interrupted ad of another placement never pays stale level coins.
#include <cstdint>
#include <string>

#include "foundations/singleton/MonoSingleton.h"

namespace DrelkGame {

class OopsManage : public MonoSingleton<OopsManage> {
  public:
    // design names
    static constexpr const char* ShowAdTag = "Show_Ad_Tag";
    static constexpr const char* ShowAdReward = "Show_Ad_Reward";
    static constexpr const char* ShowAdTime = "Show_Ad_Time";
    static constexpr int64_t OfferSeconds = 600;

    bool WantsUpdates() const override { return false; }

    // A rewarded ad of placement `pm` is asked to show now.
    void SetOopsKey(const std::string& pm);
    // The ad service reported on it (shown, failed, hidden or paid).
    void ResetOopsKey();
    std::string GetOopsKey() const;
    // The coins at stake in the ad the level success screen is about to ask for.
    void SetOopsRewardCount(int count);
    int GetOopsRewardCount() const;
    void ResetOopsRewardCount();
    bool CanOpenOops() const;
    // The player's group of the oops experiment.
    static int Group();

  private:
    int m_NextReward = 0;  // set by the level success screen, taken by its show request
};

}  // namespace DrelkGame
