#pragma once
// When the game may load an interstitial and when it may show one, from the saved interstitial
// state (its thresholds, dates and counters), and the two screens that go with interstitials: the
// one-time guide before the first and the remove-ads offer after them. Static, main thread only.
#include <cstdint>
#include <functional>
#include <string>

namespace DrelkGame {

struct FirstInterAdGuideDialogData;

class InterstitialAdPolicy {
  public:
    // design names
    static inline bool hasPendingInterAdGuide = false;
    static inline std::string pendingInterAdScene;

    // design names
    static void CheckShowInterAd(int32_t level, int32_t chapter, const std::string& adScene);
    static void TryPreloadInterAd(int32_t level, int32_t chapter);
    static void LoadInterAdIfReached(int32_t level, int32_t chapter);
    static bool CanRequestInterAd();
    static bool CanShowInterAd();
    static bool IsAdsSwitchOn();
    static bool IsInAppStartCoolDown();
    static bool IsInInterAdCoolDown();
    static bool IsInRewardAdCoolDown();
    static bool IsInPurchaseCoolDown();
    static bool IsVipAdFree();
    static void ShowInterAdWithGuide(bool hasShownInterAdGuide, const std::string& adScene,
                                     const std::function<void()>& next);
    static void ShowInterAdGuide(const std::string& adScene);
    static void RecordInterAdShown();
    static void CheckShowRemoveAdsOffer();
    static void CheckShowHomeInterAd(int32_t, float) {}
    static void OnTaskCoinAnimationDone() {}

    // Back to the start of a run (tests).
    static void Reset() {
        hasPendingInterAdGuide = false;
        pendingInterAdScene.clear();
    }
};

}  // namespace DrelkGame
