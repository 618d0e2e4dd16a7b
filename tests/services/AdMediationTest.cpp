/*
 * Runs the local ad mediation on the fixture's clock and checks which events arrive, in what order
 * and when. Listen turns the callbacks into short strings in one list, so a test can compare a
 * whole sequence at once. The usual path is Start, then a load, then a show, with time moved on
 * between the calls because results are delivered later, not inside the call. Settings such as
 * fillRate, displayFailRate and closeBeforeReward steer an ad towards success or failure.
 */
#include <memory>
#include <string>
#include <vector>

#include "LocalServiceFixture.h"
#include "services/ads/LocalAdMediation.h"
#include "services/core/Deliveries.h"

using namespace Services;

namespace {

const std::string kRewarded = "rewarded-unit-01";
const std::string kInter = "inter-unit-01";
const std::string kBanner = "banner-unit-01";

// Owns the service and what its listeners record. The listeners write into members of this class,
// which is why the service is destroyed first, in TearDown.
class AdMediationTest : public LocalServiceFixture {
  protected:
    void SetUp() override {
        LocalServiceFixture::SetUp();
        ads = std::make_unique<LocalAdMediation>();
        // Listening starts before any test calls the service, so failures from before the start
        // are recorded too.
        Listen();
    }
    void TearDown() override {
        ads.reset();
        LocalServiceFixture::TearDown();
    }

    // Brings the service up with a key and forgets the events so far. A failed ASSERT here ends
    // this helper but not the test that called it.
    void Start() {
        ads->SetSdkKey("local-sdk-key");
        ads->Initialize();
        Seconds(1);
        ASSERT_TRUE(ads->IsInitialized());
        events.clear();
    }
    // Loads a rewarded ad and waits for it.
    void LoadRewarded() {
        ads->LoadRewardedAd(kRewarded);
        Seconds(1.1);
        ASSERT_TRUE(ads->IsRewardedAdReady(kRewarded));
        events.clear();
    }

    // Every event as "<kind>.<event>", with the error code where there is one.
    void Listen() {
        // Rewarded and interstitial ads share these events, so one function connects both. kind is
        // captured by value because the listeners outlive this call.
        auto fullscreen = [this](FullscreenAdEvents& e, const std::string& kind) {
            e.loaded.Add([this, kind](const std::string&, const AdInfo* ad) {
                events.push_back(kind + ".loaded");
                // Copies the ad, so tests can look at it after the callback has returned.
                lastAd = *ad;
            });
            e.loadFailed.Add([this, kind](const std::string&, const AdError* err) {
                events.push_back(kind + ".loadFailed " + std::to_string(err->code));
                lastError = *err;
            });
            e.displayed.Add([this, kind](const std::string&, const AdInfo* ad) {
                events.push_back(kind + ".displayed");
                lastAd = *ad;
            });
            e.displayFailed.Add([this, kind](const std::string&, const AdError* err, const AdInfo*) {
                events.push_back(kind + ".displayFailed " + std::to_string(err->code));
            });
            e.clicked.Add(
                [this, kind](const std::string&, const AdInfo*) { events.push_back(kind + ".clicked"); });
            e.hidden.Add(
                [this, kind](const std::string&, const AdInfo*) { events.push_back(kind + ".hidden"); });
            e.revenuePaid.Add([this, kind](const std::string&, const AdInfo* ad) {
                events.push_back(kind + ".revenue");
                // Adds up the payments, so an ad paid twice would show as a doubled sum.
                revenue += ad->revenue;
            });
        };
        fullscreen(ads->rewarded, "rewarded");
        fullscreen(ads->interstitial, "inter");
        ads->rewarded.receivedReward.Add([this](const std::string&, const AdReward& r, const AdInfo*) {
            events.push_back("rewarded.reward " + r.label + " " + std::to_string(r.amount));
            // Uses the clock that the deliveries run on, so the time can be compared with the
            // moment of the show.
            rewardTimes.push_back(Deliveries::Now());
        });
        ads->banner.loaded.Add(
            [this](const std::string&, const AdInfo*) { events.push_back("banner.loaded"); });
        ads->banner.loadFailed.Add([this](const std::string&, const AdError* e) {
            events.push_back("banner.loadFailed " + std::to_string(e->code));
        });
        ads->banner.revenuePaid.Add(
            [this](const std::string&, const AdInfo*) { events.push_back("banner.revenue"); });
    }

    std::unique_ptr<LocalAdMediation> ads;
    std::vector<std::string> events;
    std::vector<double> rewardTimes;
    AdInfo lastAd;
    AdError lastError;
    double revenue = 0;
};

using Events = std::vector<std::string>;

// Without a key the start logs an error and never completes. With one it completes between 0.4 and
// 0.6 seconds after the call, and raises its event once.
TEST_F(AdMediationTest, StartsOnlyWithAKeyAndAfterItsLatency) {
    ads->Initialize();
    Seconds(2);
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_EQ(Logged("no SDK key", Engine::LogLevel::Error), 1u);

    int started = 0;
    ads->initialized.Add([&] { ++started; });
    ads->SetSdkKey("local-sdk-key");
    ads->Initialize();
    EXPECT_FALSE(ads->IsInitialized());
    Seconds(0.4);
    EXPECT_EQ(started, 0);
    Seconds(0.2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Logged("local-sdk-key"), 0u) << "the key never reaches the log in the clear";

    ads->LoadRewardedAd(kRewarded);
    Seconds(1.1);
    EXPECT_EQ(events, (Events{"rewarded.loaded"}));
}

TEST_F(AdMediationTest, AnAdThatFailsToLoadThenLoads) {
    Start();
    // A fill rate of 0 makes the load fail and 1.0 makes it succeed. The two waits put the answer
    // between 0.9 and 1.1 seconds after the call.
    Set("ads", "fillRate", 0.0);
    ads->LoadRewardedAd(kRewarded);
    EXPECT_TRUE(events.empty()) << "nothing is delivered inside the call";
    Seconds(0.9);
    EXPECT_TRUE(events.empty());
    Seconds(0.2);
    ASSERT_EQ(events, (Events{"rewarded.loadFailed 1001"}));
    EXPECT_FALSE(ads->IsRewardedAdReady(kRewarded));
    // Both networks were asked and both failed. Each entry's placement id is the network's name,
    // an underscore and the ad unit.
    ASSERT_EQ(lastError.waterfall.size(), 2u);
    for (auto& n : lastError.waterfall) {
        EXPECT_EQ(n.loadState, NetworkLoadState::FailedToLoad);
        EXPECT_EQ(n.credentials.at("placement_id"), n.networkName + "_" + kRewarded);
    }

    Set("ads", "fillRate", 1.0);
    events.clear();
    ads->LoadRewardedAd(kRewarded);
    ads->LoadRewardedAd(kRewarded);  // a second load while one is on its way adds nothing
    Seconds(1.1);
    EXPECT_EQ(events, (Events{"rewarded.loaded"}));
    EXPECT_TRUE(ads->IsRewardedAdReady(kRewarded));
    EXPECT_EQ(lastAd.adUnitId, kRewarded);
    EXPECT_EQ(lastAd.format, "REWARDED");
    EXPECT_DOUBLE_EQ(lastAd.revenue, 0.012);
    EXPECT_TRUE(lastAd.networkName == "LocalNetworkA" || lastAd.networkName == "LocalNetworkB");
}

// Follows one rewarded ad from show to close, with the label and amount of the reward taken from
// the settings.
TEST_F(AdMediationTest, RewardedShowDisplaysPaysRewardsAndCloses) {
    Set("ads", "rewardLabel", "gems");
    Set("ads", "rewardAmount", 5);
    Start();
    LoadRewarded();
    double shownAt = Deliveries::Now();
    ads->ShowRewardedAd(kRewarded, "KZ_level_get_step");
    EXPECT_FALSE(ads->IsRewardedAdReady(kRewarded)) << "a shown ad is used up";
    Seconds(0.4);
    EXPECT_EQ(events, (Events{"rewarded.displayed", "rewarded.revenue"}));
    EXPECT_EQ(lastAd.placement, "KZ_level_get_step");
    Seconds(20);
    EXPECT_EQ(events, (Events{"rewarded.displayed", "rewarded.revenue", "rewarded.reward gems 5",
                              "rewarded.hidden"}));
    ASSERT_EQ(rewardTimes.size(), 1u);
    // The ad appears 0.3 seconds after the call and the reward comes after 15 more, so about 15.3
    // in all; the ad closes after that.
    EXPECT_NEAR(rewardTimes[0] - shownAt, 0.3 + 15.0, 0.05);
    EXPECT_DOUBLE_EQ(revenue, 0.012);
    EXPECT_FALSE(ads->IsShowingFullscreenAd());
}

// Revenue is paid when the ad appears, so closing early costs the viewer the reward but does not
// take the revenue back.
TEST_F(AdMediationTest, RewardedAdClosedBeforeTheRewardGivesNoReward) {
    struct Case {
        const char* name;
        bool viewerClosesEarly;  // by the settings, else through CloseShowingAd
    };
    for (const Case& c :
         {Case{"closed early by the viewer setting", true}, Case{"closed through CloseShowingAd", false}}) {
        SCOPED_TRACE(c.name);
        Set("ads", "closeBeforeReward", c.viewerClosesEarly);
        Start();
        LoadRewarded();
        ads->ShowRewardedAd(kRewarded, "KZ_fill_live");
        Seconds(1);
        if (!c.viewerClosesEarly) {
            EXPECT_TRUE(ads->CloseShowingAd());
        }
        // Waits well past the 15.3 seconds at which a reward would have come, to show that none
        // arrives late.
        Seconds(30);
        EXPECT_EQ(events, (Events{"rewarded.displayed", "rewarded.revenue", "rewarded.hidden"}));
        EXPECT_TRUE(rewardTimes.empty());
        events.clear();
    }
}

// Covers three refusals with their codes: nothing loaded, another full-screen ad already on its
// way, and a failure while displaying. The second leaves the ad ready; the third uses it up.
TEST_F(AdMediationTest, ShowsThatCannotHappenFailToDisplay) {
    Start();
    ads->ShowRewardedAd(kRewarded, "p");  // nothing loaded
    Frames(1);
    EXPECT_EQ(events, (Events{"rewarded.displayFailed 1004"}));

    events.clear();
    LoadRewarded();
    ads->LoadInterstitial(kInter);
    Seconds(1.1);
    events.clear();
    ads->ShowRewardedAd(kRewarded, "p");
    ads->ShowInterstitial(kInter, "KZ_inter_victory_next");  // one full-screen ad at a time
    Seconds(0.4);
    // The refusal comes first although its show was called second, because the rewarded ad still
    // needs its 0.3 seconds to appear.
    EXPECT_EQ(events, (Events{"inter.displayFailed 1006", "rewarded.displayed", "rewarded.revenue"}));
    EXPECT_TRUE(ads->IsInterstitialReady(kInter)) << "a refused show keeps the ad";

    Set("ads", "displayFailRate", 1.0);
    // Lets the rewarded ad run out and close; otherwise the interstitial would be refused again
    // with 1006 and never reach the display failure.
    Seconds(20);
    events.clear();
    ads->ShowInterstitial(kInter, "KZ_inter_victory_next");
    Seconds(0.4);
    EXPECT_EQ(events, (Events{"inter.displayFailed 1005"}));
    EXPECT_FALSE(ads->IsInterstitialReady(kInter)) << "an ad that failed on screen is used up";
}

TEST_F(AdMediationTest, InterstitialClosesAfterItsWatchTimeWithoutReward) {
    Start();
    ads->LoadInterstitial(kInter);
    Seconds(1.1);
    events.clear();
    ads->ShowInterstitial(kInter, "KZ_inter_victory_return");
    Seconds(0.4);
    EXPECT_TRUE(ads->ClickShowingAd());
    // At 4.9 seconds after the show the ad is still open, and a second later it has closed. The
    // click in between does not close it.
    Seconds(4.5);
    EXPECT_EQ(events, (Events{"inter.displayed", "inter.revenue", "inter.clicked"}));
    Seconds(1);
    EXPECT_EQ(events.back(), "inter.hidden");
}

// Creating, loading and showing a banner are separate steps: loading brings no revenue, and the
// first impression is paid when the banner is shown.
TEST_F(AdMediationTest, BannerLoadsShowsRefreshesWhileShownAndHides) {
    Set("ads", "banner", {{"refreshSeconds", 10.0}});
    Start();
    ads->CreateBanner(kBanner, BannerPosition::BottomCenter, Engine::Color::clear());
    Seconds(5);
    EXPECT_TRUE(events.empty()) << "creating a banner loads nothing";

    ads->LoadBanner(kBanner);
    Seconds(1.1);
    EXPECT_EQ(events, (Events{"banner.loaded"}));
    ads->ShowBanner(kBanner);
    ads->StartBannerAutoRefresh(kBanner);
    Frames(1);
    EXPECT_EQ(events, (Events{"banner.loaded", "banner.revenue"}));
    // With a refresh every 10 seconds, 21.5 seconds hold two intervals and the load of about a
    // second that follows. With the first showing that makes 3 impressions.
    Seconds(21.5);  // two refreshes, each a new ad and a new impression
    EXPECT_EQ(events, (Events{"banner.loaded", "banner.revenue", "banner.loaded", "banner.revenue",
                              "banner.loaded", "banner.revenue"}));

    auto status = ads->Banner(kBanner);
    EXPECT_TRUE(status.visible);
    EXPECT_EQ(status.position, BannerPosition::BottomCenter);
    EXPECT_EQ(status.background, Engine::Color::clear());
    EXPECT_EQ(status.impressions, 3);

    ads->HideBanner(kBanner);
    events.clear();
    // Three refresh intervals pass, so a timer still running would be noticed.
    Seconds(30);
    EXPECT_TRUE(events.empty()) << "a hidden banner does not refresh";

    ads->LoadBanner("never-created");
    Frames(1);
    EXPECT_EQ(events, (Events{"banner.loadFailed 1007"}));
}

TEST_F(AdMediationTest, LoadsBeforeTheStartFailAndADestroyedServiceSaysNothing) {
    ads->LoadRewardedAd(kRewarded);
    Frames(1);
    EXPECT_EQ(events, (Events{"rewarded.loadFailed 1003"}));

    Start();
    int heard = 0;
    ads->rewarded.loaded.Add([&](const std::string&, const AdInfo*) { ++heard; });
    ads->LoadRewardedAd(kRewarded);
    // Destroys the service while the load is still on its way. Its delivery has to be withdrawn as
    // well, or it would later call into an object that is gone.
    ads.reset();
    Seconds(2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Deliveries::Pending(), 0u);
}

}  // namespace
