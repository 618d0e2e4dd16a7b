#pragma once
// Rewarded ads as the player's own dialogs see them. The ad manager lives in the ads area above the
// player's; it installs itself here at start-up. Without it no ad can be shown and nothing is paid.
#include <functional>
#include <string>

namespace DrelkGame {

class IRewardedAds {
  public:
    virtual ~IRewardedAds() = default;
    // Shows a rewarded ad of `placement`; `onReward` runs on the main thread once the player has
    // earned the reward, and never when the ad fails or is closed early. With `retryWhenNotCached`
    // an ad that is not ready yet is loaded and shown as soon as it is.
    virtual void ShowRewardedAD(const std::string& placement, std::function<void()> onReward,
                                bool retryWhenNotCached) = 0;
    // A dialog that goes away drops the reward it was still waiting for under `placement`.
    virtual void ClearRewardCallback(const std::string& placement) { (void)placement; }

    static IRewardedAds* Current() { return Slot(); }
    static void Install(IRewardedAds* ads) { Slot() = ads; }

  private:
    static IRewardedAds*& Slot() {
        static IRewardedAds* current = nullptr;
        return current;
    }
};

}  // namespace DrelkGame
