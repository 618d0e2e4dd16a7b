#include <gtest/gtest.h>

#include <string>

#include "ads/AdsFixture.h"
#include "ads/BannerAdConfigModel.h"

using namespace DrelkGame;

namespace {

// Interstitials on the manual clock: the policy's gates, the first-interstitial guide, the
// remove-ads offer after them, and the banner rules.
class InterstitialAdPolicyTest : public AdsTest {
  public:
    void AfterStart() override {
        AdsTest::AfterStart();
        StartAds();
    }
    // The saved state as a quiet player has it: nothing recent, the guide seen.
    void Quiet() {
        InterAdSaveData& m = Inter().GetSaveData();
        const DateTime longAgo = DateTime::Now().AddTicks(-100 * DateTime::TicksPerDay);
        m.lastInterTime = m.lastRewardAdTime = m.lastPurchaseTime = longAgo;
        m.hasShownInterAdGuide = true;
        Inter().Save();
    }
    bool Loaded() { return Ads().hasCachedAds(AdKind::FullScreen); }
    // Loads an interstitial as the preload one level early does.
    void Preload() {
        InterstitialAdPolicy::TryPreloadInterAd(30, 1);
        Seconds(1.5);
    }
    // Asks for an interstitial; true when one went on screen.
    bool Shows(int levelArg, const std::string& scene = AdUnitConfig::KZ_inter_victory_next) {
        InterstitialAdPolicy::CheckShowInterAd(levelArg, 1, scene);
        const bool shown = Service().IsShowingFullscreenAd();
        if (shown) Seconds(6);  // the stand-in's interstitial closes by itself after 5 s
        return shown;
    }
    void Ago(DateTime& field, double seconds) {
        field = DateTime::Now().AddTicks(-static_cast<int64_t>(seconds * DateTime::TicksPerSecond));
        Inter().Save();
    }
};

TEST_F(InterstitialAdPolicyTest, TheGatesOfLoadingAndShowing) {
    struct Case {
        const char* name;
        std::function<void(InterstitialAdPolicyTest&)> set;
        int level;
        bool loads, shows;
    };
    auto data = [](InterstitialAdPolicyTest& t) -> InterAdData& { return t.Inter().GetSaveData().adData; };
    const Case cases[] = {
        {"level 28", nullptr, 28, false, false},
        {"level 29: loaded, not shown", nullptr, 29, true, false},
        {"level 30", nullptr, 30, true, true},
        {"cd 90, closed 90 s ago", [](auto& t) { t.Ago(t.Inter().GetSaveData().lastInterTime, 90); }, 30,
         true, false},
        {"cd 90, closed 90.5 s ago", [](auto& t) { t.Ago(t.Inter().GetSaveData().lastInterTime, 90.5); }, 30,
         true, true},
        {"iapCD 60, paid 10 s ago",
         [&](auto& t) {
             data(t).iapCD = 60;
             t.Ago(t.Inter().GetSaveData().lastPurchaseTime, 10);
         },
         30, true, false},
        {"iapCD 0, paid 10 s ago", [](auto& t) { t.Ago(t.Inter().GetSaveData().lastPurchaseTime, 10); }, 30,
         true, true},
        {"afterRewardAdCD 90, rewarded ad 60 s ago",
         [](auto& t) { t.Ago(t.Inter().GetSaveData().lastRewardAdTime, 60); }, 30, true, false},
        {"appStartCD above the run's age", [&](auto& t) { data(t).appStartCD = 100000; }, 30, true, false},
        {"a clock set back keeps a cool-down on",
         [](auto& t) { t.Ago(t.Inter().GetSaveData().lastInterTime, -3600); }, 30, true, false},
        {"ads 0", [&](auto& t) { data(t).ads = 0; }, 30, false, false},
        {"remove-ads bought", [](auto& t) { t.removeAds = true; }, 30, false, false},
        {"VIP no-ads", [](auto& t) { t.vipNoAds = true; }, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level.level = c.level;  // the level of the start's own preload
        removeAds = vipNoAds = false;
        Restart();
        Quiet();
        if (c.set) c.set(*this);
        InterstitialAdPolicy::TryPreloadInterAd(c.level, 1);
        Seconds(4);
        EXPECT_EQ(Loaded(), c.loads);
        if (c.set) c.set(*this);  // the times again, from now
        EXPECT_EQ(Shows(c.level), c.shows);
    }
}

// The guide before the very first interstitial: at once for "next", at the home page for
// "return"; its close plays the interstitial; bought remove-ads plays none.
TEST_F(InterstitialAdPolicyTest, TheFirstInterstitialGoesThroughTheGuide) {
    for (const char* scene : {AdUnitConfig::KZ_inter_victory_next, AdUnitConfig::KZ_inter_victory_return}) {
        SCOPED_TRACE(scene);
        Restart();
        Quiet();
        Inter().GetSaveData().hasShownInterAdGuide = false;
        {
            SCOPED_TRACE("none loaded: no guide, it stays due");
            EXPECT_FALSE(Shows(30, scene));
            Frames(2);
            EXPECT_EQ(Form(kGuide), nullptr);
            EXPECT_FALSE(Inter().GetSaveData().hasShownInterAdGuide);
        }
        Preload();
        EXPECT_FALSE(Shows(30, scene));
        Frames(2);
        const bool home = std::string(scene) == AdUnitConfig::KZ_inter_victory_return;
        EXPECT_EQ(InterstitialAdPolicy::hasPendingInterAdGuide, home);
        EXPECT_EQ(Form(kGuide) != nullptr, !home);
        if (home) {
            InterstitialAdPolicy::ShowInterAdGuide("");
            Frames(2);
        }
        ASSERT_NE(Form(kGuide), nullptr);
        EXPECT_TRUE(Inter().GetSaveData().hasShownInterAdGuide);
        EXPECT_FALSE(Service().IsShowingFullscreenAd());
        Form(kGuide)->Close(true);
        Frames(1);
        EXPECT_TRUE(Service().IsShowingFullscreenAd()) << "the guide's close plays the interstitial";
        Seconds(6);
    }
    // Remove-ads bought while the guide is up: no interstitial.
    Restart();
    Quiet();
    Inter().GetSaveData().hasShownInterAdGuide = false;
    Preload();
    Shows(30);
    Frames(2);
    ASSERT_NE(Form(kGuide), nullptr);
    removeAds = true;
    Form(kGuide)->Close(true);
    Frames(1);
    EXPECT_FALSE(Service().IsShowingFullscreenAd());
}

// The remove-ads offer after interstitials: the 1st, 6th, 11th of a day with interval 5, and the
// first of the next day; failTime goes back to 0 with each closed interstitial.
TEST_F(InterstitialAdPolicyTest, TheOfferFollowsTheDaysInterstitials) {
    clock->Advance(12 * 3600);  // noon: the day's interstitials stay on one day
    AdsGameState::Get().removeAdsRow = [] {
        return Framework::Components::Get<Framework::DataTableComponent>()
            ->GetDataTable<DRShop>()
            ->GetDataRow(32);
    };
    Quiet();
    Inter().GetSaveData().failTime = 2;
    std::vector<int> offered;
    for (int n = 1; n <= 11; ++n) {
        Inter().GetSaveData().lastInterTime = DateTime::Now().AddTicks(-100 * DateTime::TicksPerSecond);
        if (n == 1)
            Inter().GetSaveData().lastInterTime = DateTime::Now().AddTicks(-2 * DateTime::TicksPerDay);
        Preload();
        ASSERT_TRUE(Shows(30)) << n;
        EXPECT_EQ(Inter().GetSaveData().failTime, 0);
        playerui::Opened().clear();
        InterstitialAdPolicy::CheckShowRemoveAdsOffer();
        Frames(2);
        if (Form(kOffer)) {
            offered.push_back(n);
            Form(kOffer)->Close(true);
            Frames(1);
        }
    }
    EXPECT_EQ(offered, (std::vector<int>{1, 6, 11}));
    // The next day starts one short of the interval again.
    clock->Advance(24 * 3600);
    Preload();
    ASSERT_TRUE(Shows(30));
    InterstitialAdPolicy::CheckShowRemoveAdsOffer();
    Frames(2);
    EXPECT_NE(Form(kOffer), nullptr);
}

// Remote values: applied at once and saved, -1 and missing fields keep the current values, the
// iOS block is not read, bad values are logged and change nothing; the next start puts the
// start-up values back.
TEST_F(InterstitialAdPolicyTest, RemoteValues) {
    struct Case {
        const char* name;
        const char* text;
        int level, cd, ads;
        bool logged;
    };
    for (Case c :
         {Case{"level 20, cd -1", R"({"Android": {"level": 20, "cd": -1}})", 20, 90, 1, false},
          Case{"an iOS block only", R"({"IOS": {"level": 5}})", 30, 90, 1, false},
          Case{"not an object", R"([1, 2])", 30, 90, 1, true}, Case{"not JSON", "level=20", 30, 90, 1, true},
          Case{"the block not an object", R"({"Android": "off"})", 30, 90, 1, true},
          Case{"text for a number", R"({"Android": {"ads": "0", "cd": 30}})", 30, 30, 1, true}}) {
        SCOPED_TRACE(c.name);
        Restart();
        const size_t logs = logCapture.lines.size();
        if (auto model = AdInterConfigModel::Parse(c.text)) Inter().ApplyRemoteConfig(*model);
        const InterAdSaveData& m = Inter().GetSaveData();
        EXPECT_EQ(m.strategy.level, c.level);
        EXPECT_EQ(m.adData.cd, c.cd);
        EXPECT_EQ(m.adData.ads, c.ads);
        EXPECT_EQ(logCapture.lines.size() > logs, c.logged);
        EXPECT_EQ(Settings().GetObject<nlohmann::json>("InterAdProxy")["strategy"]["level"], c.level)
            << "saved";
    }
    Restart();
    EXPECT_EQ(Inter().GetSaveData().strategy.level, 30) << "start-up values again";
}

// An unreadable stored record gives a new one whose dates lie 100 days back.
TEST_F(InterstitialAdPolicyTest, AnUnreadableRecordStartsANewOne) {
    Inter().GetSaveData().failTime = 4;
    Inter().Save();
    Settings().SetString("InterAdProxy", R"({"strategy": 7, "lastInterTime": "yesterday"})");
    Settings().Save();
    Restart();
    const InterAdSaveData& m = Inter().GetSaveData();
    EXPECT_EQ(m.failTime, 0);
    const int64_t days = (DateTime::Now().Ticks() - m.lastInterTime.Ticks()) / DateTime::TicksPerDay;
    EXPECT_EQ(days, 100);
    EXPECT_EQ(m.strategy.level, 30);
    Quiet();
    Preload();
    EXPECT_TRUE(Shows(30));
}

// The banner: level, remote switch, remove-ads and VIP; it hides whenever it is up.
TEST_F(InterstitialAdPolicyTest, BannerRules) {
    level.level = 29;
    Restart();
    Ads().CheckLoadBanner();
    Seconds(1.5);
    EXPECT_FALSE(Ads().HasLoadBannerAdSuccess) << "below level 30 nothing loads";
    level.level = 30;
    Ads().CheckLoadBanner();
    Seconds(1.5);
    ASSERT_TRUE(Ads().HasLoadBannerAdSuccess);
    struct Case {
        const char* name;
        std::function<void(InterstitialAdPolicyTest&)> off;
    };
    for (const Case& c : {Case{"remote switch-off",
                               [](auto& t) {
                                   t.Ads().UpdateBannerInfo(*BannerAdConfigModel::Parse(
                                       R"({"Android": {"ads": 0, "level": -1}})"));
                               }},
                          Case{"remove-ads", [](auto& t) { t.removeAds = true; }},
                          Case{"VIP no-ads", [](auto& t) { t.vipNoAds = true; }}}) {
        SCOPED_TRACE(c.name);
        Ads().bannerAdsSwitch = 1;
        removeAds = vipNoAds = false;
        Ads().ShowBanner();
        EXPECT_TRUE(Service().Banner(adstest::kBanner).visible);
        c.off(*this);
        EXPECT_FALSE(Ads().ShouldShowBanner());
        Ads().HideBanner();
        EXPECT_FALSE(Service().Banner(adstest::kBanner).visible) << "hidden although no longer wanted";
        Ads().ShowBanner();
        EXPECT_FALSE(Service().Banner(adstest::kBanner).visible);
    }
    EXPECT_EQ(Ads().bannerMinLevel, 30) << "level -1 keeps the minimum";
}

}  // namespace
