#pragma once
// The game's one front to the ad mediation service: it starts the service, keeps a rewarded ad, an
// interstitial and a banner loaded, shows rewarded ads for the offers' placements and reports their
// outcome through the caller's callbacks, shows interstitials for the interstitial policy, shows
// and hides the banner of the tile game, reloads after failures with a doubling delay, and keeps
// the books of every shown ad (counters, show records, "ad_record", revenue, VIP silver coins).
//
// A reward is paid in one write: the caller's grant, the silver coins and the cleared show record
// are saved together when the service reports the reward, so a kill after it loses nothing and a
// restart pays nothing again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdKind.h"
#include "ads/BannerAdConfigModel.h"
#include "ads/RewardedShowRequest.h"
#include "foundations/singleton/Singleton.h"
#include "foundations/time/DateTime.h"
#include "player/lives/IRewardedAds.h"
#include "services/ads/AdTypes.h"

namespace Services {
class AdMediation;
}

namespace DrelkGame {

class AdManager : public Singleton<AdManager>, public IRewardedAds {
  public:
    static constexpr const char* kAdManagerBlockAdCache = "kAdManagerBlockAdCache";
    static constexpr const char* AdShownTotalCountInLT = "AdShownTotalCountInLT";  // design name
    static constexpr const char* kRewardAdShownTotalCount = "RewardAd_Shown_TotalCount";

    AdManager();
    ~AdManager() override;

    // Makes sure the manager exists and has started the service.
    void Init();
    void InitAdManager();

    // The rewarded flow.
    using IRewardedAds::ShowRewardedAD;
    void ShowRewardedAD(const std::string& pm, AdUnitCallback shownCallBack, AdUnitCallback clickCallBack,
                        AdUnitCallback closeCallBack, AdRewardCallback rewardCallBack,
                        AdFailCallback failCallBack, std::function<void()> timestampTooShortCallBack,
                        bool RetryAdWhenNoCache, bool checkTimeTooShort, bool fromRerty) override;
    void ClearRewardCallback(const std::string& adkey) override;
    bool HasCachedRewardedAd() const override { return hasCachedAds(AdKind::Reward); }
    // design names
    void loadRewardedAD(const std::string& unit, AdUnitCallback loadSuccess, AdFailCallback loadFail);
    void RetryFail();
    void CheckRewardedAdOnUpdate();

    // design names
    bool hasCachedAds(AdKind type, const std::string& adUnitId) const;
    bool hasCachedAds(AdKind type) const;
    static bool BlockAdCache();
    static void SetBlockAdCache(bool block);

    // Interstitials.
    // design names
    void loadInterstitialAD(const std::string& unit);
    bool showInterstitialAD(const std::string& pm, AdUnitCallback closeCallBack);
    void CheckInterstitialOnUpdate();
    void CheckLoadInterAd();

    // The banner.
    void CheckLoadBanner();
    void ShowBanner();
    void HideBanner();
    bool ShouldShowBanner() const;
    bool CanShowBanner() const;
    void UpdateBannerInfo(const BannerAdConfigModel* model);
    void UpdateBannerInfo(const BannerAdConfigModel& model) { UpdateBannerInfo(&model); }

    void PreloadAds();
    // The books of a shown and a clicked ad: command log, "ad_record", the lifetime counts.
    void RecordAdShown(const std::string& unit, const std::string& placement, const Services::AdInfo* info);
    void RecordAdClick(const std::string& unit, const std::string& placement, const Services::AdInfo* info);
    void OnMuteAudioAdStart() {}
    void OnApplicationPause(bool paused);

    // design names
    bool isInitAdManager = false;
    bool HasLoadBannerAdSuccess = false;
    int retryCount = 0;
    bool isShowingAds = false;
    int bannerAdsSwitch = 1;
    int bannerMinLevel = 30;
    DateTime StartTime;
    std::string currentAdPlacement;
    int interLoadAttempts = 0;
    int interLoadRetryLimit = 10;
    float interRetryDelay = 0;

    // The rewarded flow's state.
    // design names
    bool isClickShowewAd = false;
    int64_t lastRewardedRequestTime = 0;
    int rewardedRequestInterval = 1000;
    int64_t rewardedRequestStartTime = 0;
    int64_t pausedTime = 0;
    std::string rewardedLoadTag = "loading_request";
    int rewardedLoadAttempts = 0;
    int rewardedLoadRetryLimit = 10;
    float rewardedRetryDelay = 0;

    // The debug tools' switch: the service's debugger opens once it has started.
    static inline bool addebug = false;  // design name

    // The banner is up (for tests and the driver).
    bool ShowingBanner() const { return m_BannerShown; }

  private:
    friend struct RewardedShowRequest;
    Services::AdMediation* Service() const;
    // Every report of the rewarded ad clears the oops reward's note.
    void OopsReported();
    void Subscribe(Services::AdMediation& ads);
    void Unsubscribe();
    void OnSdkInitialized();
    void InitBanner();
    void ShowRewardedAdUnit(const std::string& pm);
    bool IsOurs(const std::string& unit, const char* event) const;

    // Service events.
    void OnRewardedAdLoaded(const std::string& unit, const Services::AdInfo* info);
    void OnRewardedAdLoadFailed(const std::string& unit, const Services::AdError* error);
    void OnRewardedAdDisplayed(const std::string& unit, const Services::AdInfo* info);
    void OnRewardedAdDisplayFailed(const std::string& unit, const Services::AdError* error,
                                   const Services::AdInfo* info);
    void OnRewardedAdClicked(const std::string& unit, const Services::AdInfo* info);
    void OnRewardedAdHidden(const std::string& unit, const Services::AdInfo* info);
    void OnRewardedAdReceivedReward(const std::string& unit, const Services::AdReward& reward,
                                    const Services::AdInfo* info);
    void OnRewardedAdRevenuePaidEvent(const std::string& unit, const Services::AdInfo* info);
    void OnInterstitialLoaded(const std::string& unit, const Services::AdInfo* info);
    void OnInterstitialLoadFailed(const std::string& unit, const Services::AdError* error);
    void OnInterstitialDisplayed(const std::string& unit, const Services::AdInfo* info);
    void OnInterstitialDisplayFailed(const std::string& unit, const Services::AdError* error,
                                     const Services::AdInfo* info);
    void OnInterstitialClicked(const std::string& unit, const Services::AdInfo* info);
    void OnInterstitialHidden(const std::string& unit, const Services::AdInfo* info);

    void MeasureShowTime();

    AdUnitCallback shownCallback, clickCallback, closeCallback, loadSuccessCallback;
    AdRewardCallback rewardCallback;
    AdFailCallback displayFailCallback, loadFailCallback;
    AdUnitCallback interCloseCallback;

    Services::AdMediation* m_SubscribedTo = nullptr;
    std::vector<std::function<void()>> m_Unsubscribe;
    bool m_BannerShown = false;
    // The rewarded ad handed to the service has paid (or none is out): a second reward event of
    // one show pays nothing.
    bool m_ShowPaid = true;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace DrelkGame
