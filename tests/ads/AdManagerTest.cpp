#include <gtest/gtest.h>

#include <string>

#include "ads/AdsFixture.h"
#include "ui/UIManager.h"

using namespace DrelkGame;
using adstest::kRewarded;

namespace {

// The local stand-in: a load of 1 s, a show of 0.3 s, the reward 15 s after the ad is on screen.
class AdManagerTest : public AdsTest {
  protected:
    void Reward() { Service().rewarded.receivedReward(kRewarded, {"coins", 1}, nullptr); }
    void Hidden() { Service().rewarded.hidden(kRewarded, nullptr); }
};

// One rewarded show as a caller sees it, state by state.
TEST_F(AdManagerTest, ARewardedShowFromRequestToClose) {
    StartAds();
    Service().SetViewerClosesRewarded(true);  // as with the game's ad screen
    ASSERT_TRUE(Ads().hasCachedAds(AdKind::Reward));
    Calls c;
    Request(c);
    EXPECT_TRUE(ShowRecord().show) << "the show record opens at the hand-over";
    EXPECT_EQ(ShowRecord().type, 1);
    EXPECT_EQ(ShowRecord().ad_tag, "KZ_fill_live");
    EXPECT_EQ(ShowRecord().ad_space, kRewarded);
    EXPECT_TRUE(CloseRecord().show);
    Seconds(1);
    EXPECT_EQ(c.shown, 1);
    EXPECT_EQ(ShowRecord().platform, "LocalNetworkA");
    EXPECT_EQ(Engine::Preferences::GetInt(AdManager::AdShownTotalCountInLT), 1);
    EXPECT_EQ(Settings().GetInt(AdManager::kRewardAdShownTotalCount, 0), 1);
    EXPECT_EQ(c.rewarded, 0) << "nothing before the countdown ends";
    Seconds(15);
    EXPECT_EQ(c.rewarded, 1);
    EXPECT_FALSE(ShowRecord().show) << "the reward closes the show record";
    EXPECT_TRUE(CloseRecord().show) << "the ad is still up";
    ASSERT_TRUE(Service().CloseShowingAd());
    Seconds(0.5);
    EXPECT_EQ(c.closed, 1);
    EXPECT_FALSE(CloseRecord().show);
    EXPECT_TRUE(c.failed.empty());
    EXPECT_TRUE(Toasts().empty());
    // A rewarded ad moves the interstitial cool-down after it.
    EXPECT_LT(
        (DateTime::Now().Ticks() - Inter().GetSaveData().lastRewardAdTime.Ticks()) / DateTime::TicksPerSecond,
        30);
}

// The too-soon check, the paths without a ready ad, and the retry's outcomes.
TEST_F(AdManagerTest, RequestsWithoutAReadyAdOrTooSoon) {
    StartAds();
    {
        SCOPED_TRACE("999 ms after the last request");
        Calls first, second;
        Request(first, true, false, "KZ_level_get_step");
        clock->Advance(0.999);
        Request(second);
        EXPECT_EQ(second.tooSoon, 1);
        EXPECT_EQ(second.shown + second.failed.size(), 0u);
        Seconds(20);
        Hidden();
        Seconds(2);
    }
    {
        SCOPED_TRACE("1000 ms after: both proceed");
        Calls first, second;
        Request(first);
        clock->Advance(1.0);
        Request(second, false);
        EXPECT_EQ(second.tooSoon, 0);
        EXPECT_EQ(second.failed, std::vector<int>{-1}) << "the ad of the first is on screen, none is ready";
        Seconds(20);
        Hidden();
        Seconds(2);
    }
    clock->Advance(2);
    {
        SCOPED_TRACE("no ad and no retry: fail -1 and the toast at once");
        AdManager::SetBlockAdCache(true);
        Toasts();
        Calls c;
        Request(c, false);
        EXPECT_EQ(c.failed, std::vector<int>{-1});
        EXPECT_EQ(Toasts().size(), 1u);
    }
    clock->Advance(2);
    {
        SCOPED_TRACE("blocked cache with retry: the load turns the block off and the ad shows");
        Calls c;
        Request(c, true);
        EXPECT_NE(Form(kLoading), nullptr) << "the 12 s overlay";
        Seconds(1.5);
        EXPECT_FALSE(AdManager::BlockAdCache());
        EXPECT_EQ(c.shown, 1);
        Seconds(16);
        EXPECT_EQ(c.rewarded, 1);
        Service().CloseShowingAd();
        Seconds(2);
    }
}

// The retry waits behind the 12 s overlay: a failed load or the time-out tell the caller and the
// player; a load that comes after the time-out shows nothing.
TEST_F(AdManagerTest, TheRetryFailsOrRunsOut) {
    struct Case {
        const char* name;
        const char* setting;
        double value, wait;
    };
    for (Case k :
         {Case{"the load fails", "fillRate", 0.0, 1.5}, Case{"12 s pass", "loadLatency", 20.0, 12.5}}) {
        SCOPED_TRACE(k.name);
        Restart();
        Services::ServiceSettings::SetSection("ads", AdSettings());
        Services::ServiceSettings::Set("ads", k.setting, k.value);
        StartAds();
        Toasts();
        Calls c;
        Request(c, true);
        EXPECT_TRUE(c.failed.empty());
        Seconds(k.wait);
        EXPECT_EQ(c.failed, std::vector<int>{-1});
        EXPECT_EQ(Toasts().size(), 1u);
        EXPECT_FALSE(UIManager::IsLoading());
        Seconds(10);
        EXPECT_EQ(c.shown, 0);
        EXPECT_FALSE(Service().IsShowingFullscreenAd());
        EXPECT_EQ(c.failed.size(), 1u);
    }
}

// Scripted events: the display failure, a reward after the close, a second reward of one show,
// ClearRewardCallback, and the VIP club's 2 silver coins.
TEST_F(AdManagerTest, EventsOfAShowAndWhatTheyPay) {
    StartAds();
    {
        SCOPED_TRACE("display failure: the service's code, no toast, records as the Part says");
        Services::ServiceSettings::Set("ads", "displayFailRate", 1.0);
        Calls c;
        Request(c);
        Seconds(1);
        ASSERT_EQ(c.failed.size(), 1u);
        EXPECT_EQ(c.failed[0], Services::AdErrorCodes::kDisplayFailed);
        EXPECT_TRUE(Toasts().empty());
        EXPECT_FALSE(ShowRecord().show);
        EXPECT_TRUE(CloseRecord().show) << "no close followed";
        Services::ServiceSettings::Set("ads", "displayFailRate", 0.0);
        Seconds(2);
    }
    struct Case {
        const char* name;
        bool vipOn;
        const char* cleared;  // ClearRewardCallback's placement before the reward, or null
        bool closeFirst;
        int paid, silver;
    };
    for (Case k : {Case{"a reward after the close still pays", false, nullptr, true, 1, 0},
                   Case{"cleared for its placement: nothing", false, "KZ_fill_live", false, 0, 0},
                   Case{"cleared for another placement: pays", false, "KZ_level_get_tool", false, 1, 0},
                   Case{"cleared with an empty text: pays", false, "", false, 1, 0},
                   Case{"VIP: 2 silver coins per reward", true, nullptr, false, 1, 2}}) {
        SCOPED_TRACE(k.name);
        vip = k.vipOn;
        const int silver = Model().SliverCoinCount;
        Calls c;
        clock->Advance(2);
        Request(c);
        Seconds(1);
        ASSERT_EQ(c.shown, 1);
        if (k.closeFirst) Hidden();
        if (k.cleared) Ads().ClearRewardCallback(k.cleared);
        Reward();
        Reward();  // a second reward event of one show pays nothing
        EXPECT_EQ(c.rewarded, k.paid);
        EXPECT_EQ(Model().SliverCoinCount - silver, k.silver);
        if (!k.closeFirst) Hidden();
        Seconds(20);
        Service().CloseShowingAd();
        Seconds(2);
    }
}

// A second request while an ad is on screen takes over the kept callbacks: the first caller hears
// nothing more.
TEST_F(AdManagerTest, ASecondShowReplacesTheKeptCallbacks) {
    StartAds();
    Calls first, second;
    Request(first);
    Seconds(1);
    // Another ad is ready by now (the show started a load).
    Service().LoadRewardedAd(kRewarded);
    Seconds(1.5);
    clock->Advance(1);
    Request(second);
    Reward();
    Hidden();
    EXPECT_EQ(first.rewarded + first.closed, 0);
    EXPECT_EQ(second.rewarded, 1);
    EXPECT_EQ(second.closed, 1);
    Seconds(20);
}

// Background loads back off 2, 4 ... 512 s; none after the tenth failure in a row; a success
// resets the count.
TEST_F(AdManagerTest, FailedLoadsBackOffUntilTheTenth) {
    StartAds();
    Services::AdError error{Services::AdErrorCodes::kNoFill, "No fill", {}};
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        Service().rewarded.loadFailed(kRewarded, &error);
        EXPECT_EQ(Ads().rewardedLoadAttempts, n);
        EXPECT_EQ(Ads().rewardedRetryDelay, n < 10 ? float(1 << n) : 0.0f);
        Frames(1);
        EXPECT_EQ(Ads().rewardedRetryDelay, 0.0f) << "the frame schedules it";
    }
    Service().rewarded.loaded(kRewarded, nullptr);
    EXPECT_EQ(Ads().rewardedLoadAttempts, 0);
}

// The show record across a kill: a run killed while the ad is up reports it at the next start,
// once; a reward's grant, its silver coins and the closed record reach the disk in one write.
TEST_F(AdManagerTest, ShowRecordsAndRewardsAcrossAKill) {
    StartAds();
    Calls c;
    Request(c);
    Seconds(1);
    KillAndRestart();
    EXPECT_TRUE(ShowRecord().show);
    AdHelper::RecoardIfHasPersistence();
    AdHelper::RecoardIfHasPersistenceClose();
    EXPECT_FALSE(ShowRecord().show);
    EXPECT_FALSE(CloseRecord().show);
    EXPECT_EQ(
        std::count_if(allLogs.begin(), allLogs.end(),
                      [](const std::string& l) { return l.find("was up; reported") != std::string::npos; }),
        1);
    KillAndRestart();
    AdHelper::RecoardIfHasPersistence();
    EXPECT_EQ(
        std::count_if(allLogs.begin(), allLogs.end(),
                      [](const std::string& l) { return l.find("was up; reported") != std::string::npos; }),
        1)
        << "reported once, then nothing";

    // The reward pays: coins granted in the callback, and the VIP silver coins, then a kill.
    vip = true;
    StartAds();
    const int coins = Model().CoinCount, silver = Model().SliverCoinCount;
    Ads().ShowRewardedAD(
        "KZ_level_get_double",
        [this](const std::string&, const Services::AdReward&) { User().AddCoin(100, true); }, true);
    Seconds(16.5);
    KillAndRestart();
    EXPECT_EQ(Model().CoinCount, coins + 100);
    EXPECT_EQ(Model().SliverCoinCount, silver + 2);
    EXPECT_FALSE(ShowRecord().show);
    AdHelper::RecoardIfHasPersistence();
    EXPECT_EQ(Model().CoinCount, coins + 100) << "a restart pays nothing again";
}

// Ads off for bad settings: every offer hears at once (toast 30119), never a dead tap.
TEST_F(AdManagerTest, BadKeyOrUnitIdTurnsAdsOffWithAToast) {
    for (auto [name, value] :
         {std::pair{"mediationSdkKey", "short"}, std::pair{"rewardedAdUnitId", "3F9A1C07D2B84E65"},
          std::pair{"bannerAdUnitId", "3f9a1c07d2b84e6"}}) {
        SCOPED_TRACE(name);
        Services::ServiceSettings::SetSection("ads", AdSettings());
        Services::ServiceSettings::Set("ads", name, value);
        AdManager::DestroyInstance();
        Toasts();
        StartAds();
        EXPECT_FALSE(Ads().isInitAdManager);
        Calls c;
        clock->Advance(2);
        Request(c);
        EXPECT_EQ(c.failed, std::vector<int>{-1});
        EXPECT_EQ(Toasts().size(), 1u);
        EXPECT_NE(CountLogs("ads stay off"), 0);
    }
}

// Events of a unit that is not ours change nothing.
TEST_F(AdManagerTest, EventsOfAnUnknownUnitAreIgnored) {
    StartAds();
    Calls c;
    Request(c);
    Seconds(1);
    Service().rewarded.receivedReward("0000000000000000", {"coins", 1}, nullptr);
    EXPECT_EQ(c.rewarded, 0);
    EXPECT_TRUE(ShowRecord().show);
    EXPECT_NE(CountLogs("unknown ad unit"), 0);
    Seconds(20);
}

// A debug start again hooks the handlers once: one reward pays once.
TEST_F(AdManagerTest, ADebugRestartDoesNotPayTwice) {
    StartAds();
    AdManager::addebug = true;
    Ads().isInitAdManager = false;
    Ads().InitAdManager();
    Seconds(2);
    EXPECT_TRUE(Service().IsDebuggerShowing());
    Calls c;
    Request(c);
    Seconds(1);
    Reward();
    EXPECT_EQ(c.rewarded, 1);
    EXPECT_EQ(Engine::Preferences::GetInt(AdManager::AdShownTotalCountInLT), 1);
    Seconds(20);
}

}  // namespace
