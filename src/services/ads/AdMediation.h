#pragma once
// The ad mediation service: started with a key, it loads rewarded, interstitial and banner ad
// units, tells whether an ad is ready, shows full-screen ads for a placement and keeps a banner.
// Everything it has to say comes later through the events below, on the main thread.
#include <string>

#include "engine/core/Action.h"
#include "engine/math/Vector.h"
#include "services/ads/AdEvents.h"

namespace Services {

class AdMediation {
  public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the service; `initialized` fires when it is ready. Starting again restarts it and
    // fires `initialized` again; subscribed handlers stay.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData = "") = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    // A banner is created hidden and unloaded.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position,
                              Engine::Color background) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color background) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // While shown, the banner loads a new ad every refresh interval.
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void ShowDebugger() = 0;

    Engine::Action<> initialized;
    RewardedAdEvents rewarded;
    FullscreenAdEvents interstitial;
    BannerAdEvents banner;
};

}  // namespace Services
