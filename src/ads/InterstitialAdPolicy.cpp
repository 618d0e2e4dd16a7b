/*
 * Decides from the saved thresholds, dates and counters whether an interstitial may be loaded or
 * shown, and when the guide and the remove-ads offer join in. CheckShowInterAd tests the progress
 * thresholds, then CanShowInterAd, then the guide step, which goes on to the ad, opens the guide
 * first, or leaves the guide pending. Loading passes a shorter set of checks. RecordInterAdShown
 * belongs to each ad shown, because the cool-down between ads and the day's count rest on what it
 * writes; CheckShowRemoveAdsOffer reads that count.
 */
#include "ads/InterstitialAdPolicy.h"

#include <sstream>

#include "ads/AdKind.h"
#include "ads/AdManager.h"
#include "ads/AdUnitConfig.h"
#include "ads/AdsGameState.h"
#include "ads/FirstInterAdGuideDialog.h"
#include "foundations/io/CommandMessageLog.h"
#include "foundations/time/TimeUtility.h"
#include "player/UserLTManager.h"
#include "player/proxy/InterAdProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

namespace {

// Points into the proxy's own data, or is null when there is no proxy, so callers test it first.
InterAdSaveData* Saved() {
    auto proxy = ProxyManager::InterAdProxy();
    return proxy ? &proxy->GetSaveData() : nullptr;
}

// A stream prints 12.5 as "12.5", where std::to_string would give "12.500000".
std::string SecondsText(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

// True while the cool-down holds: elapsed = now - reference, passed only when strictly above it.
// A reference later than now (a clock set back) keeps the cool-down on.
bool InCoolDown(const char* what, const DateTime& reference, int32_t coolDown) {
    const DateTime now = DateTime::Now();
    // Dividing as doubles keeps the fractions: with a cool-down of 30, 30.0 s still holds and 30.1
    // s passes.
    const double elapsed = static_cast<double>(now.Ticks() - reference.Ticks()) / DateTime::TicksPerSecond;
    const bool holds = elapsed <= coolDown;
    CommandMessageLog::AppendMessage(std::string("当前时间：") + now.ToString() + "，" + what +
                                     reference.ToString() + "，时间间隔：" + SecondsText(elapsed) +
                                     "s，cd：" + std::to_string(coolDown) + "，" +
                                     (holds ? "未通过检验" : "通过检验"));
    return holds;
}

// The day's count toward the remove-ads offer: a new day starts one short of the interval.
int32_t DayCount(const InterAdSaveData& m) {
    // With an interval of 3, an earlier date gives 2, so recording the day's first ad makes 3 and
    // the offer is due. After the reset to 0 it takes three more ads that day.
    return TimeUtility::IsToday(m.lastInterTime) ? m.todayInterCount : m.adData.intervalCountShowADSale - 1;
}

}  // namespace

bool InterstitialAdPolicy::IsAdsSwitchOn() {
    const InterAdSaveData* m = Saved();
    const bool on = m && m->adData.ads > 0;
    CommandMessageLog::AppendMessage("ads为" + std::to_string(m ? m->adData.ads : 0) + "，" +
                                     (on ? "通过检验" : "未通过检验"));
    return on;
}

// Like the other cool-downs, this is false without saved data; CanShowInterAd has by then already
// failed at the ads switch, which needs that data.
bool InterstitialAdPolicy::IsInAppStartCoolDown() {
    const InterAdSaveData* m = Saved();
    return m && InCoolDown("启动时间：", AdManager::Instance().StartTime, m->adData.appStartCD);
}

bool InterstitialAdPolicy::IsInInterAdCoolDown() {
    const InterAdSaveData* m = Saved();
    return m && InCoolDown("上次插屏展示时间：", m->lastInterTime, m->adData.cd);
}

bool InterstitialAdPolicy::IsInRewardAdCoolDown() {
    const InterAdSaveData* m = Saved();
    return m && InCoolDown("上次激励展示时间：", m->lastRewardAdTime, m->adData.afterRewardAdCD);
}

bool InterstitialAdPolicy::IsInPurchaseCoolDown() {
    const InterAdSaveData* m = Saved();
    return m && InCoolDown("上次内购时间：", m->lastPurchaseTime, m->adData.iapCD);
}

bool InterstitialAdPolicy::IsVipAdFree() {
    return AdsGameState::VipNoAds();
}

// The cool-downs are left out here, so an ad can load while one still runs and be ready when it
// ends.
bool InterstitialAdPolicy::CanRequestInterAd() {
    CommandMessageLog::AppendMessage("检查插屏广告请求条件");
    if (!IsAdsSwitchOn()) return false;
    if (AdsGameState::RemoveAdsBought()) return false;
    if (IsVipAdFree()) return false;
    return true;
}

// The first check that fails ends the run, so the message log stops at the check that blocked the
// ad.
bool InterstitialAdPolicy::CanShowInterAd() {
    CommandMessageLog::AppendMessage("检查插屏广告展示条件");
    if (!IsAdsSwitchOn()) return false;
    if (AdsGameState::RemoveAdsBought()) return false;
    if (IsInAppStartCoolDown()) return false;
    if (IsInInterAdCoolDown()) return false;
    if (IsInRewardAdCoolDown()) return false;
    if (IsInPurchaseCoolDown()) return false;
    if (IsVipAdFree()) return false;
    return true;
}

void InterstitialAdPolicy::CheckShowInterAd(int32_t level, int32_t chapter, const std::string& adScene) {
    const InterAdSaveData* m = Saved();
    if (!m) return;
    if (level < m->strategy.level || chapter < m->strategy.chapter) return;
    if (UserLTManager::LT() < m->strategy.active_day) return;
    if (!CanShowInterAd()) return;
    ShowInterAdWithGuide(m->hasShownInterAdGuide, adScene,
                         [adScene] { AdManager::Instance().showInterstitialAD(adScene, nullptr); });
}

void InterstitialAdPolicy::TryPreloadInterAd(int32_t level, int32_t chapter) {
    const InterAdSaveData* m = Saved();
    if (!m) return;
    const int lt = UserLTManager::LT();
    CommandMessageLog::AppendMessage(
        "触发inter-ad/config请求时机，当前关卡：" + std::to_string(level) + "，所需关卡：" +
        std::to_string(m->strategy.level - 1) + "，当前章节：" + std::to_string(chapter) + ", 所需章节：" +
        std::to_string(m->strategy.chapter) + ", 当前激活天数：" + std::to_string(lt) + ", 所需激活天数：" +
        std::to_string(m->strategy.active_day));
    // Loading starts one level early: with a threshold of 10, level 9 may load an ad but
    // CheckShowInterAd waits for level 10.
    if (level >= m->strategy.level - 1 && chapter >= m->strategy.chapter && lt >= m->strategy.active_day)
        LoadInterAdIfReached(level, chapter);
}

void InterstitialAdPolicy::LoadInterAdIfReached(int32_t level, int32_t chapter) {
    const InterAdSaveData* m = Saved();
    if (!m) return;
    // The thresholds are tested again because this method is public and can be called without
    // TryPreloadInterAd.
    if (level < m->strategy.level - 1 || chapter < m->strategy.chapter ||
        UserLTManager::LT() < m->strategy.active_day)
        return;
    if (CanRequestInterAd()) AdManager::Instance().loadInterstitialAD(AdUnitConfig::InterstitialAdUnitId());
}

void InterstitialAdPolicy::ShowInterAdWithGuide(bool hasShownInterAdGuide, const std::string& adScene,
                                                const std::function<void()>& next) {
    // With no ad cached the guide is not spent: `next` runs, and the guide waits for a time when
    // an ad can follow it.
    if (hasShownInterAdGuide ||
        !AdManager::Instance().hasCachedAds(AdKind::FullScreen, AdUnitConfig::InterstitialAdUnitId())) {
        if (next) next();
        return;
    }
    // For these two scenes `next` is not called; ShowInterAdGuide shows the ad itself later, under
    // the scene kept here.
    if (adScene == AdUnitConfig::KZ_inter_giveup || adScene == AdUnitConfig::KZ_inter_victory_return) {
        // Shown at the home page, before its other dialogs.
        hasPendingInterAdGuide = true;
        pendingInterAdScene = adScene;
        return;
    }
    ShowInterAdGuide(adScene);
}

void InterstitialAdPolicy::ShowInterAdGuide(const std::string& adScene) {
    // An empty scene stands for the pending one. The callback holds its own copy, so a later
    // change of pendingInterAdScene doesn't affect this ad.
    const std::string placement = adScene.empty() ? pendingInterAdScene : adScene;
    hasPendingInterAdGuide = false;
    FirstInterAdGuideDialog::Data data;
    data.closeCallback = [placement] { AdManager::Instance().showInterstitialAD(placement, nullptr); };
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::FirstInterAdGuideDialog, data, true, false);
    if (auto proxy = ProxyManager::InterAdProxy()) proxy->SetInterAdGuideShown(true);
}

void InterstitialAdPolicy::RecordInterAdShown() {
    auto proxy = ProxyManager::InterAdProxy();
    if (!proxy) return;
    // The count must be read before the date is set: afterwards IsToday would hold and an earlier
    // day's count would carry on.
    const int32_t count = DayCount(proxy->GetSaveData());
    proxy->SetLastInterTime(DateTime::Now());
    proxy->SetTodayInterCount(count + 1);
    proxy->ResetFailTime();
}

void InterstitialAdPolicy::CheckShowRemoveAdsOffer() {
    auto proxy = ProxyManager::InterAdProxy();
    if (!proxy) return;
    const InterAdSaveData& m = proxy->GetSaveData();
    // An earlier date gives one less than the interval, so the offer needs an ad recorded today.
    if (DayCount(m) < m.adData.intervalCountShowADSale) return;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RemoveADSOfferDialog, {}, true, false);
    proxy->SetTodayInterCount(0);
}

}  // namespace DrelkGame
