// The rewarded half of the ad manager: the show with its too-soon check, the wait for a load, the
// service's rewarded events with the callbacks they fire, and the reloads with a doubling delay.
#include <cmath>
#include <cstdio>
#include <memory>

#include "ads/AdHelper.h"
#include "ads/AdInfoRecord.h"
#include "ads/AdManager.h"
#include "ads/AdUnitConfig.h"
#include "ads/AdsGameState.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/io/CommandMessageLog.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SaveScope.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/InterAdProxy.h"
#include "player/proxy/UserProxy.h"
#include "services/ServiceLocator.h"
#include "services/ads/AdMediation.h"
#include "services/analytics/AnalyticsCollector.h"
#include "services/core/Deliveries.h"
#include "shell/proxy/ProxyManager.h"
#include "tracking/GameEventTracker.h"
#include "tracking/revenue/UserArpManager.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

// The rewarded flow treats this as milliseconds: it is compared with an interval of 1000 and
// divided by 1000.0 to get seconds.
int64_t NowMillis() {
    return TimeUtility::GetUnixNow(false);
}

// Without a localization component the text key itself is shown, so the player still gets a sign.
void NoVideoToast() {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    UIManager::Toast(localization ? localization->GetString("30119") : std::string("30119"));
}

// 12345 ms arrives as 12.345 and becomes "12.3"; snprintf cuts off what would not fit the buffer.
std::string OneDecimal(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// Writes one line per network that the service tried. A network without a "placement_id" is logged
// with an empty one.
void LogWaterfall(const char* title, const Services::AdError* error) {
    if (!error) return;
    for (const auto& n : error->waterfall) {
        auto id = n.credentials.find("placement_id");
        Engine::Log::Info(Engine::Str(title, " ", n.networkName, " ", n.latencyMillis, "ms ",
                                      id == n.credentials.end() ? "" : id->second, " ", n.errorMessage));
    }
}

}  // namespace

// A request ends in one of five ways: refused as too soon, refused because ads are off, shown from
// the cache, put on hold behind a loading screen until a load answers, or failed at once while a
// load is started for next time. Only the cached path fills the callback members; on hold, the
// callbacks stay in the request and come back here through OnRetryLoaded.
void AdManager::ShowRewardedAD(const std::string& pm, AdUnitCallback shownCallBack,
                               AdUnitCallback clickCallBack, AdUnitCallback closeCallBack,
                               AdRewardCallback rewardCallBack, AdFailCallback failCallBack,
                               std::function<void()> timestampTooShortCallBack, bool RetryAdWhenNoCache,
                               bool checkTimeTooShort, bool fromRerty) {
    // Shared, because the timeout and both load callbacks still need it after this method has
    // returned, and through its isLoading each sees whether another has already ended the wait.
    auto request = std::make_shared<RewardedShowRequest>();
    request->pm = pm;
    request->shownCallBack = std::move(shownCallBack);
    request->clickCallBack = std::move(clickCallBack);
    request->closeCallBack = std::move(closeCallBack);
    request->rewardCallBack = std::move(rewardCallBack);
    request->failCallBack = std::move(failCallBack);
    request->timestampTooShortCallBack = std::move(timestampTooShortCallBack);

    const int64_t now = NowMillis();
    // With the last request at 5000, one at 5600 is refused since 600 is below 1000. The refusal
    // does not move the stored time, so one at 6000 goes through.
    if (checkTimeTooShort && now - lastRewardedRequestTime < rewardedRequestInterval) {
        Engine::Log::Info("ShowRewardedAD-timestampTooShortCallBack-" +
                          std::to_string(lastRewardedRequestTime));
        if (request->timestampTooShortCallBack) request->timestampTooShortCallBack();
        return;
    }
    lastRewardedRequestTime = now;
    // A show after a wait keeps the time of the first tap, so the measured time includes the
    // loading.
    if (!fromRerty) rewardedRequestStartTime = now;
    const std::string unit = AdUnitConfig::RewardedAdUnitId();

    if (!isInitAdManager) {
        // Ads are off (no sound key or unit ids): the player hears so at once, never a dead tap.
        Engine::Log::Warning(Engine::Str("AdManager: ads are off; no rewarded ad for \"", pm, "\""));
        // The code -1 marks failures found here and not reported by the service.
        if (request->failCallBack) request->failCallBack(unit, -1);
        NoVideoToast();
        return;
    }
    if (hasCachedAds(AdKind::Reward, unit)) {
        // The service's events fire these members, so they must be in place before the show. They
        // replace whatever an earlier show left behind.
        shownCallback = request->shownCallBack;
        clickCallback = request->clickCallBack;
        closeCallback = request->closeCallBack;
        rewardCallback = request->rewardCallBack;
        displayFailCallback = request->failCallBack;
        AdHelper::PersistenceAdInfo(1, "none", unit, pm, 0);
        AdHelper::PersistenceAdInfoClose(1, "none", unit, pm, 0);
        currentAdPlacement = pm;
        // From here until the ad is displayed, hidden or fails, OnApplicationPause measures
        // pauses.
        isClickShowewAd = true;
        ShowRewardedAdUnit(pm);
        Engine::Log::Info("ShowRewardedAD-hasCachedAds-Show");
        UIManager::ShowLoading(false, 2, nullptr);
        return;
    }
    if (RetryAdWhenNoCache) {
        Engine::Log::Info("ShowRewardedAD-Retry");
        // Set before the load is requested, because OnRetryLoaded does nothing while it is false.
        request->isLoading = true;
        // Load failures are tracked under this placement from now on, including those of later
        // background loads, until another request waits.
        rewardedLoadTag = pm;
        UIManager::ShowLoading(false, 12, [request] { request->OnRetryTimeout(); });
        loadRewardedAD(
            unit, [request](const std::string& u) { request->OnRetryLoaded(u); },
            [request](const std::string& u, int code) { request->OnRetryLoadFailed(u, code); });
        return;
    }
    Engine::Log::Info("ShowRewardedAD-NoRetry-NoCache");
    // The empty failure callback is not the same as null: OnRewardedAdLoadFailed tracks a failure
    // as "0" when a callback is held and as "1" when none is. The caller itself is told right
    // below and does not wait for this load.
    loadRewardedAD(unit, nullptr, [](const std::string&, int) {});
    if (request->failCallBack) request->failCallBack(unit, -1);
    NoVideoToast();
}

void AdManager::OopsReported() {
    // The hook may be unset, so it is tested before the call.
    if (const auto& reported = AdsGameState::Get().oopsReported) reported();
}

void AdManager::ShowRewardedAdUnit(const std::string& pm) {
    // Opens exactly one payment for this show. It must precede the call to the service, or the
    // reward event would be taken for a second one and pay nothing.
    m_ShowPaid = false;
    Service()->ShowRewardedAd(AdUnitConfig::RewardedAdUnitId(), pm);
    if (const auto& noted = AdsGameState::Get().oopsShowRequested) noted(pm);
}

// Only the owner of the current placement can withdraw the reward callback; an empty or different
// key changes nothing. The ad itself goes on, and the silver coins and the closed record are still
// handled when the reward comes.
void AdManager::ClearRewardCallback(const std::string& adkey) {
    if (!adkey.empty() && adkey == currentAdPlacement) rewardCallback = nullptr;
}

void AdManager::RetryFail() {
    if (UIManager::IsLoading()) UIManager::CloseLoading();
    NoVideoToast();
    Engine::Log::Info("ShowRewardedAD-RetryFail");
}

void RewardedShowRequest::OnRetryTimeout() {
    AdManager& ads = AdManager::Instance();
    // An ad that loads after this still reaches OnRetryLoaded, which then returns without showing
    // it; the ad stays ready for the next tap.
    isLoading = false;
    ads.RetryFail();
    // Taken out before the call, so that the timeout and a failed load cannot both report to the
    // caller.
    if (auto fail = std::exchange(failCallBack, nullptr)) fail(AdUnitConfig::RewardedAdUnitId(), -1);
    // A load failure that comes later would otherwise run OnRetryLoadFailed and show the toast a
    // second time.
    ads.loadFailCallback = nullptr;
    GameEventTracker::TrackAdFail(ads.rewardedLoadTag, "timeout", "0", "", "");
}

void RewardedShowRequest::OnRetryLoaded(const std::string&) {
    Engine::Log::Info(std::string("ShowRewardedAD-Retry-SuccessBlock-IsLoading") +
                      (isLoading ? "True" : "False"));
    if (!isLoading) return;
    UIManager::CloseLoading();
    // hasCachedAds reports nothing while the block is set, so the show below would not find the ad
    // that was just loaded.
    if (AdManager::BlockAdCache()) AdManager::SetBlockAdCache(false);
    // The three flags at the end matter: no further wait if the ad is gone again, no too-soon
    // check since the tap was already accepted, and the start time of that tap is kept.
    AdManager::Instance().ShowRewardedAD(pm, shownCallBack, clickCallBack, closeCallBack, rewardCallBack,
                                         failCallBack, timestampTooShortCallBack, false, false, true);
}

void RewardedShowRequest::OnRetryLoadFailed(const std::string&, int) {
    Engine::Log::Info("ShowRewardedAD-Retry-failBlock-IsLoading");
    isLoading = false;
    AdManager::Instance().RetryFail();
    // The caller gets -1 here as well, whatever code the load failed with.
    if (auto fail = std::exchange(failCallBack, nullptr)) fail(AdUnitConfig::RewardedAdUnitId(), -1);
}

// If an ad is ready, the success callback runs inside this call and the stored callbacks stay
// untouched. Otherwise there is room for one pair: both members are replaced, also by null, so
// only the latest request hears the result.
void AdManager::loadRewardedAD(const std::string& unit, AdUnitCallback loadSuccess, AdFailCallback loadFail) {
    if (hasCachedAds(AdKind::Reward, unit)) {
        if (loadSuccess) loadSuccess(unit);
        return;
    }
    if (isInitAdManager && !unit.empty()) Service()->LoadRewardedAd(unit);
    loadSuccessCallback = std::move(loadSuccess);
    loadFailCallback = std::move(loadFail);
}

void AdManager::OnRewardedAdLoaded(const std::string& unit, const Services::AdInfo* info) {
    if (!IsOurs(unit, "rewarded loaded")) return;
    Engine::Log::Info("Rewarded ad loaded");
    if (unit == AdUnitConfig::RewardedAdUnitId()) {
        char text[64];
        // Seventeen digits keep the exact double. A null info is written as 0.
        std::snprintf(text, sizeof text, "%.17g", AdCallbackInfo(info).Revenue());
        CommandMessageLog::AppendCommand(std::string("rewarded_loaded ") + text);
    }
    rewardedLoadAttempts = 0;
    // Emptied before the call, because the callback may start a new show or load that stores its
    // own callback; clearing afterwards would wipe that one.
    if (auto success = std::exchange(loadSuccessCallback, nullptr)) success(unit);
}

void AdManager::OnRewardedAdLoadFailed(const std::string& unit, const Services::AdError* error) {
    if (!IsOurs(unit, "rewarded load failed")) return;
    OopsReported();
    // A null error reads as code 2 with the message "failshow".
    const AdErrorInfo e(error);
    Engine::Log::Info("Rewarded ad failed to load with error code: " + std::to_string(e.Code()));
    ++rewardedLoadAttempts;
    // Delays run 2, 4, 8 up to 512 seconds for the first nine failures in a row. The tenth sets
    // none, and a successful load starts the series anew.
    if (rewardedLoadAttempts < rewardedLoadRetryLimit) {
        rewardedRetryDelay = static_cast<float>(std::pow(2.0, rewardedLoadAttempts));
    }
    LogWaterfall("==Load失败===", error);
    std::string network, placementId;
    // The first network in the waterfall that failed to load is named in the tracking; both texts
    // stay empty if there is none.
    if (error)
        for (const auto& n : error->waterfall)
            if (n.loadState == Services::NetworkLoadState::FailedToLoad) {
                network = n.networkName;
                if (auto id = n.credentials.find("placement_id"); id != n.credentials.end())
                    placementId = id->second;
                break;
            }
    // A held callback means that someone asked for this load, tracked as "0"; a background load is
    // tracked as "1".
    if (auto fail = std::exchange(loadFailCallback, nullptr)) {
        GameEventTracker::TrackAdFail(rewardedLoadTag, e.Message(), "0", network, placementId);
        fail(unit, e.Code());
    } else {
        GameEventTracker::TrackAdFail(rewardedLoadTag, e.Message(), "1", network, placementId);
    }
}

void AdManager::CheckRewardedAdOnUpdate() {
    if (rewardedRetryDelay <= 0) return;
    std::weak_ptr<bool> alive = m_Alive;
    Services::Deliveries::After(
        rewardedRetryDelay,
        [this, alive] {
            if (auto a = alive.lock(); a && *a)
                loadRewardedAD(AdUnitConfig::RewardedAdUnitId(), nullptr, nullptr);
        },
        this);
    // Zeroed at once, so that one failure leads to one reload and not to one per frame.
    rewardedRetryDelay = 0;
}

void AdManager::OnRewardedAdDisplayed(const std::string& unit, const Services::AdInfo* info) {
    if (!IsOurs(unit, "rewarded displayed")) return;
    OopsReported();
    Engine::Log::Info("Rewarded ad displayed");
    // Books the show under currentAdPlacement, which was set before the service was asked.
    if (unit == AdUnitConfig::RewardedAdUnitId()) RecordAdShown(unit, currentAdPlacement, info);
    if (auto shown = std::exchange(shownCallback, nullptr)) shown(unit);
    isShowingAds = true;
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (settings) {
        // A count of rewarded ads alone, kept apart from the total that RecordAdShown raises for
        // both kinds.
        settings->SetInt(kRewardAdShownTotalCount, settings->GetInt(kRewardAdShownTotalCount, 0) + 1);
        settings->Save();
    }
    Engine::MainThreadQueue::Post([] {
        auto* s = Framework::Components::Get<Framework::SettingComponent>();
        // The count is read when the task runs, not when it is posted, so it is the latest one.
        UserArpManager::Instance().OnAdCountChanged(s ? s->GetInt(kRewardAdShownTotalCount, 0) : 0);
    });
    if (info) {
        AdHelper::OnShowReplacePlatform(info->networkName);
        AdHelper::OnShowReplacePlatformClose(info->networkName);
    }
    UIManager::CloseLoading();
    // Has to run before pausedTime is reset below, as it subtracts the pause from the waiting
    // time.
    MeasureShowTime();
    isClickShowewAd = false;
    pausedTime = 0;
    if (auto inter = ProxyManager::InterAdProxy()) inter->SetLastRewardAdTime(DateTime::Now());
}

void AdManager::MeasureShowTime() {
    if (pausedTime < 0) return;
    const int64_t now = NowMillis();
    // Tapped at 10000, displayed at 14000 with a pause of 1500: 2500 ms, tracked as "2.5". If the
    // pause has not ended, pausedTime still holds a clock reading such as 11000; the result is
    // then negative and nothing is tracked.
    const int64_t shown = now - rewardedRequestStartTime - pausedTime;
    if (shown < 0) return;
    GameEventTracker::TrackAdShowTime(currentAdPlacement, OneDecimal(shown / 1000.0));
    Engine::Log::Info("展示广告成功时间戳 : " + std::to_string(now));
}

// pausedTime has two meanings: the clock reading while the game is paused, and the length of the
// pause after it. Paused at 11000 and resumed at 12500, it ends as 1500. Outside a requested show,
// pauses are ignored.
void AdManager::OnApplicationPause(bool paused) {
    if (!isClickShowewAd) return;
    if (paused) {
        pausedTime = NowMillis();
        GameEventTracker::TrackAdPause(currentAdPlacement);
    } else {
        pausedTime = NowMillis() - pausedTime;
    }
}

void AdManager::OnRewardedAdClicked(const std::string& unit, const Services::AdInfo* info) {
    if (!IsOurs(unit, "rewarded clicked")) return;
    Engine::Log::Info("Rewarded ad clicked");
    if (unit == AdUnitConfig::RewardedAdUnitId()) RecordAdClick(unit, currentAdPlacement, info);
    // The caller hears of the first click only, while the booking above happens for each click
    // event.
    if (auto click = std::exchange(clickCallback, nullptr)) click(unit);
}

void AdManager::OnRewardedAdReceivedReward(const std::string& unit, const Services::AdReward& reward,
                                           const Services::AdInfo*) {
    if (!IsOurs(unit, "rewarded reward")) return;
    OopsReported();
    Engine::Log::Info("Rewarded ad received reward");
    // The exchange returns the former value: false for the first reward after ShowRewardedAdUnit,
    // true for a repeat.
    if (std::exchange(m_ShowPaid, true)) {
        Engine::Log::Warning("AdManager: a second reward for one rewarded ad; nothing more is paid");
        return;
    }
    // The grant, the silver coins and the closed show record reach the disk in one write, before
    // any flight or popup: a kill after this loses nothing and a restart pays nothing again.
    Framework::SaveScope scope;
    // May be empty after ClearRewardCallback; the record is closed and the coins are added all the
    // same.
    if (auto paid = std::exchange(rewardCallback, nullptr)) paid(unit, reward);
    AdHelper::ClearPersistenceAdInfo(true);
    if (AdsGameState::VipEnabled()) {
        if (auto user = ProxyManager::userProxy()) user->AddSliverCoin(2, true);
        GameEventTracker::TrackSilverGain("AD", 2);
    }
    // A failed commit is only logged: the caller's grant has already run and is not taken back
    // here.
    if (!scope.Commit()) Engine::Log::Error("AdManager: the reward of a rewarded ad could not be saved yet");
}

void AdManager::OnRewardedAdHidden(const std::string& unit, const Services::AdInfo*) {
    if (!IsOurs(unit, "rewarded hidden")) return;
    OopsReported();
    Engine::Log::Info("Rewarded ad dismissed");
    // Runs at every close, with or without a reward, so it must not be read as a sign of payment.
    // The reward callback is left in place, and a reward event that follows the close still pays.
    if (auto close = std::exchange(closeCallback, nullptr)) close(unit);
    // Fetches the next ad right away, so that a later tap can be served from the cache.
    loadRewardedAD(unit, nullptr, nullptr);
    isShowingAds = false;
    isClickShowewAd = false;
    pausedTime = 0;
    UIManager::CloseLoading();
    AdHelper::ClearPersistenceAdInfoClose();
}

void AdManager::OnRewardedAdDisplayFailed(const std::string& unit, const Services::AdError* error,
                                          const Services::AdInfo* info) {
    if (!IsOurs(unit, "rewarded display failed")) return;
    OopsReported();
    LogWaterfall("==Show失败===", error);
    if (unit.empty() || !error || !info)
        Engine::Log::Error(Engine::Str("OnRewardedAdFailedToDisplayEvent 回调参数异常 ", unit.empty(), " ",
                                       !error, " ", !info));
    // A missing error gives -1 here, not the 2 that AdErrorInfo would report.
    const int code = error ? error->code : -1;
    Engine::Log::Info("Rewarded ad failed to display with error code: " + std::to_string(code));
    if (auto fail = std::exchange(displayFailCallback, nullptr)) fail(unit, code);
    // Passes false for a show that never happened, where a paid reward passes true.
    AdHelper::ClearPersistenceAdInfo(false);
    loadRewardedAD(unit, nullptr, nullptr);
    isShowingAds = false;
    isClickShowewAd = false;
    pausedTime = 0;
    UIManager::CloseLoading();
    // The wrapper takes a null info and gives empty names for the tracking below. The time sent
    // with them counts from the tap and includes pauses, unlike MeasureShowTime.
    const AdCallbackInfo ad(info);
    GameEventTracker::TrackInterstitialFail(currentAdPlacement,
                                            error ? AdErrorInfo(error).Message() : "failshow",
                                            OneDecimal((NowMillis() - rewardedRequestStartTime) / 1000.0),
                                            ad.NetworkName(), ad.NetworkPlacement());
}

void AdManager::OnRewardedAdRevenuePaidEvent(const std::string& unit, const Services::AdInfo* info) {
    if (!IsOurs(unit, "rewarded revenue")) return;
    const AdCallbackInfo ad(info);
    const double revenue = ad.Revenue();
    // The number is captured by value, because the task runs later and must not depend on the info
    // pointer of this event.
    Engine::MainThreadQueue::Post(
        [revenue] { UserArpManager::Instance().RecordArp(ArpType::AD, Decimal::FromDouble(revenue)); });
    // A standard exception from the analytics ends here as a log entry and does not reach the
    // service that raised the event. The revenue task is already posted by then.
    try {
        Services::ServiceLocator::Analytics().Track("ad_impression",
                                                    {{"ad_platform", "DrelkLocalMediation"},
                                                     {"ad_source", ad.NetworkName()},
                                                     {"ad_unit_name", unit},
                                                     {"ad_format", info ? info->format : std::string()},
                                                     {"value", revenue},
                                                     {"currency", "USD"}});
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("AdManager: ad_impression: ", e.what()));
    }
}

}  // namespace DrelkGame
