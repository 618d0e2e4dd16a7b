/*
 * Starts the mediation service, listens to its events and turns them into loads, shows, reloads
 * and bookkeeping for interstitials and the banner; the rewarded handlers hooked here share the
 * same state. Control runs from Init to the service's "initialized" event, which hooks the ad
 * events, sets up the frame check and preloads. A failed load only writes a delay into a field;
 * the next frame turns it into one timed reload and zeroes it. Callbacks are ended in three ways
 * that belong together: the stored off functions, the deliveries owned by the manager, and the
 * alive flag that the handlers test first.
 */
#include "ads/AdManager.h"

#include <cmath>
#include <sstream>

#include "ads/AdHelper.h"
#include "ads/AdInfoRecord.h"
#include "ads/AdUnitConfig.h"
#include "ads/AdsGameState.h"
#include "ads/InterstitialAdPolicy.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/io/CommandMessageLog.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/ads/AdMediation.h"
#include "services/core/Deliveries.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

namespace {

// Hooks `handler` to `event` and remembers how to take it off again.
template <class Event, class Handler>
void Hook(std::vector<std::function<void()>>& offs, Event& event, Handler handler) {
    // The off function keeps a reference to the event itself, so it may run only while the service
    // that owns the event still exists. Where that is not certain, the list is cleared without
    // running its entries.
    auto id = event.Add(std::move(handler));
    offs.push_back([&event, id] { event.Remove(id); });
}

// For 0.0125 one and two digits read back as another number, and three return "0.0125". Seventeen
// digits are enough for every finite double; the text prepared first is left for a NaN, which
// never equals itself.
std::string RevenueText(double revenue) {
    std::ostringstream out;
    out.precision(17);
    out << revenue;
    // The shortest text that reads back as the same double.
    for (int p = 1; p <= 17; ++p) {
        std::ostringstream s;
        s.precision(p);
        s << revenue;
        if (std::stod(s.str()) == revenue) return s.str();
    }
    return out.str();
}

}  // namespace

AdManager::AdManager() : StartTime(DateTime::Now()) {}

AdManager::~AdManager() {
    // The service may outlive the manager, or be gone already at the end of the run: nothing of it
    // is touched; its handlers and the timed reloads see the flag and do nothing from now on.
    *m_Alive = false;
    m_Unsubscribe.clear();
    // Withdraws only itself: if another implementation has been installed meanwhile, it stays.
    if (IRewardedAds::Current() == this) IRewardedAds::Install(nullptr);
}

Services::AdMediation* AdManager::Service() const {
    return &Services::ServiceLocator::Ads();
}

void AdManager::Init() {
    IRewardedAds::Install(this);
    // A service replaced since the start (tests, tools) is started again; the old one may be gone.
    if (m_SubscribedTo && m_SubscribedTo != Service()) {
        // Dropped without being run, because each entry refers to an event inside the old service.
        m_Unsubscribe.clear();
        m_SubscribedTo = nullptr;
        // Ends the frame check and the timed loads of the former start; otherwise the new start
        // would add a second set beside them.
        Services::Deliveries::CancelOwner(this);
        // Without this InitAdManager would return at its first line.
        isInitAdManager = false;
    }
    InitAdManager();
}

// A repeated call does nothing once a start has been made. With an invalid configuration the flag
// stays false, so the loads and cache checks that test it refuse, and a later call tries again.
void AdManager::InitAdManager() {
    if (isInitAdManager) return;
    Services::AdMediation& ads = *Service();
    // A start again (the debug tools) hooks the handlers once: a second set would pay twice.
    Unsubscribe();
    if (!AdUnitConfig::Valid()) {
        AdUnitConfig::LogProblems();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_SubscribedTo = &ads;
    // Hooked before Initialize is called, so the report cannot arrive while nobody listens. The
    // other events are hooked only when it comes.
    Hook(m_Unsubscribe, ads.initialized, [this, alive] {
        if (auto a = alive.lock(); a && *a) OnSdkInitialized();
    });
    ads.SetSdkKey(AdUnitConfig::MediationSdkKey());
    ads.Initialize();
    // True means that the start has been asked for, not that the service has reported itself
    // ready.
    isInitAdManager = true;
}

// Runs the off functions, so the service they were hooked to must still exist. It also cancels
// every delivery owned by the manager: the frame check, the preload timers and the pending
// reloads.
void AdManager::Unsubscribe() {
    for (auto& off : m_Unsubscribe) off();
    m_Unsubscribe.clear();
    m_SubscribedTo = nullptr;
    Services::Deliveries::CancelOwner(this);
}

void AdManager::Subscribe(Services::AdMediation& ads) {
    using Info = const Services::AdInfo*;
    using Error = const Services::AdError*;
    using Unit = const std::string&;
    std::weak_ptr<bool> alive = m_Alive;
    // The handlers capture a bare `this`, which they may touch only after this test. The
    // destructor sets the flag to false and then gives up its ownership, so afterwards either the
    // lock fails or the value is false.
    auto live = [alive] {
        auto a = alive.lock();
        return a && *a;
    };
    auto& offs = m_Unsubscribe;
    auto& r = ads.rewarded;
    Hook(offs, r.loaded, [this, live](Unit u, Info i) {
        if (live()) OnRewardedAdLoaded(u, i);
    });
    Hook(offs, r.loadFailed, [this, live](Unit u, Error e) {
        if (live()) OnRewardedAdLoadFailed(u, e);
    });
    Hook(offs, r.displayFailed, [this, live](Unit u, Error e, Info i) {
        if (live()) OnRewardedAdDisplayFailed(u, e, i);
    });
    Hook(offs, r.displayed, [this, live](Unit u, Info i) {
        if (live()) OnRewardedAdDisplayed(u, i);
    });
    Hook(offs, r.clicked, [this, live](Unit u, Info i) {
        if (live()) OnRewardedAdClicked(u, i);
    });
    Hook(offs, r.hidden, [this, live](Unit u, Info i) {
        if (live()) OnRewardedAdHidden(u, i);
    });
    Hook(offs, r.receivedReward, [this, live](Unit u, const Services::AdReward& reward, Info i) {
        if (live()) OnRewardedAdReceivedReward(u, reward, i);
    });
    Hook(offs, r.revenuePaid, [this, live](Unit u, Info i) {
        if (live()) OnRewardedAdRevenuePaidEvent(u, i);
    });
    auto& in = ads.interstitial;
    Hook(offs, in.loaded, [this, live](Unit u, Info i) {
        if (live()) OnInterstitialLoaded(u, i);
    });
    Hook(offs, in.loadFailed, [this, live](Unit u, Error e) {
        if (live()) OnInterstitialLoadFailed(u, e);
    });
    Hook(offs, in.displayFailed, [this, live](Unit u, Error e, Info i) {
        if (live()) OnInterstitialDisplayFailed(u, e, i);
    });
    Hook(offs, in.hidden, [this, live](Unit u, Info i) {
        if (live()) OnInterstitialHidden(u, i);
    });
    Hook(offs, in.clicked, [this, live](Unit u, Info i) {
        if (live()) OnInterstitialClicked(u, i);
    });
    Hook(offs, in.displayed, [this, live](Unit u, Info i) {
        if (live()) OnInterstitialDisplayed(u, i);
    });
    auto& b = ads.banner;
    Hook(offs, b.loaded, [this, live](Unit u, Info) {
        if (live() && u == AdUnitConfig::BannerAdUnitId()) HasLoadBannerAdSuccess = true;
    });
    Hook(offs, b.loadFailed, [this, live](Unit u, Error) {
        // Banner loads are repeated at once, without a delay. The count passes from 0 to 7, which
        // allows eight repeats until InitBanner resets it. After one success, later failures are
        // ignored here.
        if (!live() || u != AdUnitConfig::BannerAdUnitId() || HasLoadBannerAdSuccess || retryCount > 7)
            return;
        ++retryCount;
        Service()->LoadBanner(u);
    });
    // Clicked, revenue, expanded and collapsed of the banner mean nothing to the game.
}

void AdManager::OnSdkInitialized() {
    Engine::Log::Info("Rewarded ad sdk init Done");
    Services::AdMediation& ads = *Service();
    // Must come before the banner and the preloads, so that their results find handlers. The hooks
    // join the "initialized" one in the same list and are taken off together with it.
    Subscribe(ads);
    // The reloads after failures wait for the frame that looks at their delays.
    std::weak_ptr<bool> alive = m_Alive;
    // Both checks return at once unless a failure has left a delay above zero. Owned by `this`, so
    // that CancelOwner ends the repetition.
    Services::Deliveries::EveryFrame(
        [this, alive] {
            if (auto a = alive.lock(); !a || !*a) return;
            CheckRewardedAdOnUpdate();
            CheckInterstitialOnUpdate();
        },
        this);
    InitBanner();
    PreloadAds();
    if (addebug) ads.ShowDebugger();
}

// Creates the banner without asking for its content; PreloadAds does that a second later through
// CheckLoadBanner. Resetting the count gives each start its full set of repeats.
void AdManager::InitBanner() {
    retryCount = 0;
    Service()->CreateBanner(AdUnitConfig::BannerAdUnitId(), Services::BannerPosition::BottomCenter,
                            Engine::Color{0, 0, 0, 0});
}

// The requests are spread out: the rewarded ad at once, the banner after one second, the
// interstitial after three. Whether the last two are wanted is decided when their time comes, not
// now.
void AdManager::PreloadAds() {
    Engine::Log::Info("Rewarded ad preload begin");
    loadRewardedAD(AdUnitConfig::RewardedAdUnitId(), nullptr, nullptr);
    std::weak_ptr<bool> alive = m_Alive;
    Services::Deliveries::After(
        1.0,
        [this, alive] {
            if (auto a = alive.lock(); a && *a) CheckLoadBanner();
        },
        this);
    Services::Deliveries::After(
        3.0,
        [this, alive] {
            if (auto a = alive.lock(); a && *a) CheckLoadInterAd();
        },
        this);
}

// Handlers ask this first, so an event of a foreign unit changes no counter and fires no callback.
// It tests only whether the unit is one of the three, not whether it fits the kind of event, which
// is why some rewarded handlers compare the unit again.
bool AdManager::IsOurs(const std::string& unit, const char* event) const {
    if (unit == AdUnitConfig::RewardedAdUnitId() || unit == AdUnitConfig::InterstitialAdUnitId() ||
        unit == AdUnitConfig::BannerAdUnitId())
        return true;
    Engine::Log::Warning(Engine::Str("AdManager: ", event, " of an unknown ad unit \"", unit, "\"; ignored"));
    return false;
}

bool AdManager::BlockAdCache() {
    // Only a stored 1 blocks; a missing entry or another number does not.
    return Engine::Preferences::GetInt(kAdManagerBlockAdCache, 0) == 1;
}

void AdManager::SetBlockAdCache(bool block) {
    Engine::Preferences::SetInt(kAdManagerBlockAdCache, block ? 1 : 0);
}

// While the block is set a loaded ad counts as missing, so the show methods take their no-cache
// path. The same answer is given before the start and for an empty unit id.
bool AdManager::hasCachedAds(AdKind type, const std::string& adUnitId) const {
    if (BlockAdCache() || !isInitAdManager || adUnitId.empty()) return false;
    switch (type) {
        case AdKind::Reward:
            return Service()->IsRewardedAdReady(adUnitId);
        case AdKind::FullScreen:
            return Service()->IsInterstitialReady(adUnitId);
        default:
            return false;
    }
}

bool AdManager::hasCachedAds(AdKind type) const {
    switch (type) {
        case AdKind::Reward:
            return hasCachedAds(type, AdUnitConfig::RewardedAdUnitId());
        case AdKind::FullScreen:
            return hasCachedAds(type, AdUnitConfig::InterstitialAdUnitId());
        default:
            return false;
    }
}

// ---- interstitials

void AdManager::loadInterstitialAD(const std::string& unit) {
    // Asks the service directly and not through hasCachedAds: with the block set, that would
    // report no ad and a loaded one would be requested again.
    if (!isInitAdManager || unit.empty() || Service()->IsInterstitialReady(unit)) return;
    Service()->LoadInterstitial(unit);
    CommandMessageLog::AppendMessage("开始请求插屏广告");
}

// True means that the ad was handed to the service, not that it is on screen. On false the close
// callback is neither kept nor called, so the caller has to go on by itself; if the policy allows,
// an ad is requested for a later try.
bool AdManager::showInterstitialAD(const std::string& pm, AdUnitCallback closeCallBack) {
    CommandMessageLog::AppendMessage("满足展示插屏广告的条件，尝试展示");
    const std::string unit = AdUnitConfig::InterstitialAdUnitId();
    if (!hasCachedAds(AdKind::FullScreen, unit)) {
        if (InterstitialAdPolicy::CanRequestInterAd()) loadInterstitialAD(unit);
        return false;
    }
    // Both records are written before the service is asked, so they exist when its events arrive.
    // The network is not known yet; OnInterstitialDisplayed hands over its name.
    AdHelper::PersistenceAdInfo(2, "none", unit, pm, 0);
    AdHelper::PersistenceAdInfoClose(2, "none", unit, pm, 0);
    CommandMessageLog::AppendMessage("插屏广告有缓存，开始展示插屏广告");
    // Needed before the show, because the displayed and clicked handlers book the ad under this
    // placement.
    currentAdPlacement = pm;
    Service()->ShowInterstitial(unit, pm);
    interCloseCallback = std::move(closeCallBack);
    return true;
}

void AdManager::OnInterstitialLoaded(const std::string& unit, const Services::AdInfo*) {
    if (!IsOurs(unit, "interstitial loaded")) return;
    CommandMessageLog::AppendMessage("插屏广告加载成功");
    // The next failure starts again with the shortest delay of two seconds.
    interLoadAttempts = 0;
}

void AdManager::OnInterstitialLoadFailed(const std::string& unit, const Services::AdError* error) {
    if (!IsOurs(unit, "interstitial load failed")) return;
    // A null error is reported as code 2, the start value of AdErrorInfo.
    CommandMessageLog::AppendMessage("插屏广告加载失败, 原因：" + std::to_string(AdErrorInfo(error).Code()));
    ++interLoadAttempts;
    // The first failure gives 2 s, the second 4 s, the ninth 512 s. The tenth reaches the limit of
    // 10 and sets no delay; automatic reloads then rest until a successful load resets the count.
    if (interLoadAttempts < interLoadRetryLimit) {
        interRetryDelay = static_cast<float>(std::pow(2.0, interLoadAttempts));
        CommandMessageLog::AppendMessage("预计" + std::to_string(static_cast<int>(interRetryDelay)) +
                                         "s后重新加载插屏广告");
    }
}

void AdManager::CheckInterstitialOnUpdate() {
    if (interRetryDelay <= 0) return;
    std::weak_ptr<bool> alive = m_Alive;
    Services::Deliveries::After(
        interRetryDelay,
        [this, alive] {
            if (auto a = alive.lock(); !a || !*a) return;
            // The policy is asked when the delay is over, since its answer may have changed during
            // up to 512 seconds.
            if (InterstitialAdPolicy::CanRequestInterAd())
                loadInterstitialAD(AdUnitConfig::InterstitialAdUnitId());
        },
        this);
    // Cleared in the same frame, or each following frame would schedule another reload.
    interRetryDelay = 0;
}

void AdManager::OnInterstitialDisplayed(const std::string& unit, const Services::AdInfo* info) {
    if (!IsOurs(unit, "interstitial displayed")) return;
    CommandMessageLog::AppendMessage("插屏广告展示成功");
    // Accepts a null info, which is booked with a revenue of 0; only the network name below needs
    // a real one.
    RecordAdShown(unit, currentAdPlacement, info);
    isShowingAds = true;
    if (info) {
        AdHelper::OnShowReplacePlatform(info->networkName);
        AdHelper::OnShowReplacePlatformClose(info->networkName);
    }
}

void AdManager::OnInterstitialClicked(const std::string& unit, const Services::AdInfo* info) {
    if (!IsOurs(unit, "interstitial clicked")) return;
    CommandMessageLog::AppendMessage("插屏广告点击");
    RecordAdClick(unit, currentAdPlacement, info);
}

void AdManager::OnInterstitialHidden(const std::string& unit, const Services::AdInfo*) {
    if (!IsOurs(unit, "interstitial hidden")) return;
    // Comes before the question to the policy, so that its answer follows the show that has just
    // ended.
    InterstitialAdPolicy::RecordInterAdShown();
    if (InterstitialAdPolicy::CanRequestInterAd()) loadInterstitialAD(unit);
    // While the callback runs, isShowingAds is still true and the show records still stand; both
    // are cleared after it.
    if (interCloseCallback) interCloseCallback(unit);
    isShowingAds = false;
    AdHelper::ClearPersistenceAdInfo(true);
    AdHelper::ClearPersistenceAdInfoClose();
}

void AdManager::OnInterstitialDisplayFailed(const std::string& unit, const Services::AdError* error,
                                            const Services::AdInfo*) {
    if (!IsOurs(unit, "interstitial display failed")) return;
    CommandMessageLog::AppendMessage("插屏广告展示失败，错误码：" +
                                     std::to_string(AdErrorInfo(error).Code()));
    // The failed show used up the chance, so a new ad is requested under the same policy as after
    // a normal close.
    if (InterstitialAdPolicy::CanRequestInterAd()) loadInterstitialAD(unit);
    AdHelper::ClearPersistenceAdInfo(false);
}

void AdManager::CheckLoadInterAd() {
    // Chapter 1 stands in when there is no user proxy yet.
    int32_t chapter = 1;
    if (auto user = ProxyManager::userProxy()) chapter = user->Model().ChapterID;
    InterstitialAdPolicy::TryPreloadInterAd(ILevelProgress::Level(), chapter);
}

// ---- the banner

bool AdManager::ShouldShowBanner() const {
    // All four conditions must hold. With the start values, level 29 gets no banner and level 30
    // does, unless ads were removed by purchase or VIP.
    return ILevelProgress::Level() >= bannerMinLevel && bannerAdsSwitch == 1 &&
           !AdsGameState::RemoveAdsBought() && !AdsGameState::VipNoAds();
}

bool AdManager::CanShowBanner() const {
    return HasLoadBannerAdSuccess && ShouldShowBanner();
}

void AdManager::CheckLoadBanner() {
    // Players who should see no banner cause no request, and one successful load is enough.
    if (!isInitAdManager || !ShouldShowBanner() || HasLoadBannerAdSuccess) return;
    Service()->LoadBanner(AdUnitConfig::BannerAdUnitId());
}

void AdManager::ShowBanner() {
    // Returns silently when the banner is not loaded or not wanted; nothing is remembered, so the
    // caller has to ask again later.
    if (!CanShowBanner()) return;
    Service()->ShowBanner(AdUnitConfig::BannerAdUnitId());
    // Paired with the stop in HideBanner, so that refreshing goes on only while the banner is up.
    Service()->StartBannerAutoRefresh(AdUnitConfig::BannerAdUnitId());
    m_BannerShown = true;
}

void AdManager::HideBanner() {
    // Hidden whenever it is up: a banner must go also after remove-ads, the VIP benefit or a
    // remote switch-off have made it unwanted.
    if (!HasLoadBannerAdSuccess || !isInitAdManager) return;
    Service()->HideBanner(AdUnitConfig::BannerAdUnitId());
    Service()->StopBannerAutoRefresh(AdUnitConfig::BannerAdUnitId());
    m_BannerShown = false;
}

void AdManager::UpdateBannerInfo(const BannerAdConfigModel* model) {
    if (!model || !model->Android) return;
    // A value of -1 means "not given" and keeps the present setting: ads 0 with level -1 switches
    // the banner off and leaves the minimum level alone. A banner already on screen stays until
    // HideBanner is called.
    if (model->Android->ads != -1) bannerAdsSwitch = model->Android->ads;
    if (model->Android->level != -1) bannerMinLevel = model->Android->level;
}

// ---- bookkeeping

void AdManager::RecordAdShown(const std::string& unit, const std::string& placement,
                              const Services::AdInfo* info) {
    CommandMessageLog::AppendCommand("ad_revenue " + RevenueText(AdCallbackInfo(info).Revenue()));
    Engine::Log::Info("ad_record, ad_space=" + unit + " ,ad_tag=" + placement + ", , ad_state = shown");
    GameEventTracker::Track("ad_record", TrackObjectMap{{"ad_tag", placement}, {"ad_state", "shown"}});
    // Counts shown interstitials and rewarded ads together. The present show is included before
    // the bucket is tracked, so the very first one reports 1.
    const int count = Engine::Preferences::GetInt(AdShownTotalCountInLT, 0) + 1;
    Engine::Preferences::SetInt(AdShownTotalCountInLT, count);
    GameEventTracker::TrackAdShowCountBucket(count);
    GameEventTracker::CountAdShow();
}

void AdManager::RecordAdClick(const std::string&, const std::string&, const Services::AdInfo* info) {
    CommandMessageLog::AppendCommand("ad_revenue " + RevenueText(AdCallbackInfo(info).Revenue()));
    // A click reads the number of shown ads but does not raise it.
    GameEventTracker::TrackDayOneAdCount(Engine::Preferences::GetInt(AdShownTotalCountInLT, 0));
    GameEventTracker::CountAdClick();
}

}  // namespace DrelkGame
