/*
 * Runs the VIP club's state under a clock, a random source, a chapter and a level that the tests
 * control. The fixture starts the club and then the shop, and a restart rebuilds both from what
 * was saved. Tests move time in several ways: with At, which updates the tiers at once, with
 * SetLocal followed by running frames, or across a pause and resume. Tier end times are kept in
 * the settings, while claims and the member count sit in a preferences record, so a test can
 * damage or remove one and look at the other.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/io/Preferences.h"
#include "engine/time/WallClock.h"
#include "shell/constant/Constant.h"
#include "shop/vip/GlobalVipDataManager.h"

using namespace DrelkGame;

namespace {

constexpr int64_t kDay = 86400;
constexpr const char* kCrown = "com.drelk.tiles.vip_crown";

class VipDataManagerTest : public ShopTest {
  protected:
    // The three hooks must be in place before StartVip, because Init already draws the first
    // member count. They are static, so they outlive the manager instance and keep working when a
    // test destroys and rebuilds it.
    void SetUp() override {
        ShopTest::SetUp();
        // A draw whose low end is 10000 is the first member count and gives a fixed 15000. Other
        // draws give step, clamped to the range asked for: with step at 50, a range of 1 to 40
        // would give 40.
        GlobalVipDataManager::randomInclusive = [this](int lo, int hi) {
            ++draws;
            return lo == 10000 ? 15000 : std::min(hi, std::max(lo, step));
        };
        GlobalVipDataManager::chapterPosition = [this] { return chapter; };
        GlobalVipDataManager::currentLevel = [] { return 30; };
        StartVip();
    }
    // The hooks hold lambdas that captured this fixture, so they are cleared before it goes away;
    // otherwise a later test could call into a destroyed object.
    void TearDown() override {
        GlobalVipDataManager::randomInclusive = nullptr;
        GlobalVipDataManager::chapterPosition = nullptr;
        GlobalVipDataManager::currentLevel = nullptr;
        ShopTest::TearDown();
    }
    void AfterStart() override {
        // Counts the end events by id. The id is part of the delegate's name too, so the three
        // listeners stay distinct.
        for (int id :
             {Constant::Event::SliverVIPEnd, Constant::Event::GoldVIPEnd, Constant::Event::NewVIPEnd})
            EventManager::Instance().AddEventListener(
                id, EventDelegate(this, "vip" + std::to_string(id),
                                  [this, id](const EventArgs&) { ++ended[id]; }));
    }
    // The end of a preload: the shop, the purchase manager and the club.
    void StartVip() {
        // Destroying the instance makes Init read the saved state again instead of carrying on
        // with flags in memory, so a second call acts as a fresh start of the club.
        GlobalVipDataManager::DestroyInstance();
        Vip().Init();
        StartShop();
    }
    void RestartVip() {
        // The shop stops before the app restarts, and the Shop table is loaded before StartVip,
        // which brings the shop up again.
        StopShop();
        Restart();
        LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
        StartVip();
    }
    GlobalVipDataManager& Vip() { return GlobalVipDataManager::Instance(); }
    int64_t Now() const { return clock->UtcMicros() / 1000000; }
    // SetLocal alone only moves the clock; the tier flags would stay as they were until a frame or
    // a resume updates them. The direct update here lets a test check the flags on its next line.
    void At(int64_t unixSeconds) {
        SetLocal(unixSeconds);
        Vip().UpdateSliverGoldTimeState();
    }
    // A purchase runs to its grant (the request waits 1.5 s before it reaches the store).
    bool BuyCrown() {
        // The result says that the purchase started, not that the crown was granted. A test that
        // needs the grant has to check hasNewVip as well, since a payment can go through without
        // one.
        const bool started = Iap().BuyProductID(kCrown, [](const std::string&) {}, 8, {}, {}, true, {});
        Seconds(2.5);
        return started;
    }

    // Read through the hook at the moment of the call, so a test can change it halfway and the
    // manager sees the new chapter at once.
    int chapter = 5;
    int step = 50;
    int draws = 0;
    // Keyed by event id. Looking up an event that was not heard adds it with 0, so a test can
    // expect 0 without a separate check.
    std::map<int, int> ended;
};

TEST_F(VipDataManagerTest, AFirstStartHasNoTierAndAJoinCountInRange) {
    const VipPersistedData& d = Vip().PersistedData();
    EXPECT_EQ(d.joinNum, 15000);
    // A day of -1 means that no reward has been taken in that tier. Zero would not do, because 0
    // is a real day index: the last day of a running period.
    EXPECT_EQ(d.sliverRewardDay, -1);
    EXPECT_EQ(d.goldRewardDay, -1);
    EXPECT_EQ(d.crownRewardDay, -1);
    EXPECT_FALSE(Vip().hasSliverVip || Vip().hasDiamondVip || Vip().hasNewVip);
    EXPECT_EQ(Vip().GetMaxLive(), 0);
    EXPECT_FALSE(Vip().NoAdEnable());
    EXPECT_EQ(GlobalVipDataManager::sliver_vip_end_time(), -1);
    EXPECT_TRUE(Engine::Preferences::HasKey("vipPersistedData"));
    EXPECT_TRUE(Engine::Preferences::HasKey("BenefitsDailySign"));
    // With the real source the first count lies in its range.
    GlobalVipDataManager::randomInclusive = nullptr;
    // The saved date is removed together with the instance, so that Init finds no earlier start to
    // count from.
    Settings().RemoveSetting(GlobalVipDataManager::kJoinDateKey);
    GlobalVipDataManager::DestroyInstance();
    Vip().Init();
    EXPECT_GE(Vip().GetJoinNum(), 10000);
    EXPECT_LE(Vip().GetJoinNum(), 20000);
}

// The day index counts the whole days left until the tier's end, so it falls as time passes. For
// silver it is 3 at the start, 2 one second later, 1 at one day and a second, and 0 at two days
// and a second.
TEST_F(VipDataManagerTest, DailyClaimsFollowTheDayIndexOfEachTier) {
    // Each step: seconds after the start, claim when allowed; what CanGetGoldDailyReward said.
    struct Step {
        int64_t at;
        bool can;
    };
    struct Case {
        const char* what;
        VipLevel level;
        std::vector<Step> steps;
        // Claims made over the whole case. A step at second 0 is checked but not claimed, so
        // silver's first case has four open steps and three claims.
        int claims;
    } cases[] = {
        {"silver: once a day index, three in all",
         VipLevel::Sliver,
         {{0, true},
          {1, true},
          {2, false},
          {kDay - 1, false},
          {kDay + 1, true},
          {kDay + 2, false},
          {2 * kDay + 1, true},
          {3 * kDay, false}},
         3},
        {"silver: a missed day is not made up",
         VipLevel::Sliver,
         {{1, true}, {2 * kDay + 1, true}, {2 * kDay + 2, false}},
         2},
        {"gold: seven in all",
         VipLevel::Gold,
         {{1, true},
          {kDay + 1, true},
          {2 * kDay + 1, true},
          {3 * kDay + 1, true},
          {4 * kDay + 1, true},
          {5 * kDay + 1, true},
          {6 * kDay + 1, true},
          {6 * kDay + 2, false},
          {7 * kDay, false}},
         7},
        {"gold: a clock moved back after a claim opens no second claim that day",
         VipLevel::Gold,
         {{1, true},
          {kDay + 1, true},
          {kDay + 1 - 6 * 3600, false},
          {kDay - 6 * 3600, false},
          {2 * kDay + 1, true}},
         3},
        // The crown's day runs from its start's hour: a claim late in the evening is not repeated
        // after midnight, still in the same day of the period, nor is its day taken from a tier
        // that does not run.
        {"crown: a new date within the same day of the period opens no second claim",
         VipLevel::CrownVIP,
         {{11 * 3600, true}, {13 * 3600, false}, {kDay + 1, true}, {kDay + 2, false}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting a tier that still runs does nothing, so the end times left by the case before
        // are removed first.
        for (const char* key : {GlobalVipDataManager::kSliverEndKey, GlobalVipDataManager::kGoldEndKey,
                                GlobalVipDataManager::kNewEndKey})
            Settings().RemoveSetting(key);
        const int64_t start = kNoon;
        // The case before left the clock up to seven days ahead, and this one goes back to the
        // same noon. That has to be settled before At moves the clock.
        ForgetGameClock();
        At(start);
        if (c.level == VipLevel::CrownVIP)
            Vip().StartNewVip();
        else
            c.level == VipLevel::Sliver ? Vip().StartSliverVip() : Vip().StartDiamondVip();
        int claims = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.at);
            At(start + s.at);
            // In the case with the clock moved back, gold's index is 5 after the second claim and
            // 6 again six hours earlier. A check for a different index would open that day a
            // second time, so a higher index must be refused as well.
            const bool can = Vip().CanGetGoldDailyReward(c.level);
            EXPECT_EQ(can, s.can);
            if (can) {
                // At the start's own second the index is the period's length; one second on, one less.
                if (s.at == 0)
                    EXPECT_EQ(
                        GlobalVipDataManager::DayIndex(GlobalVipDataManager::sliver_vip_end_time(), Now()),
                        3);
                else {
                    // Claiming right away makes the following steps meaningful: they ask whether a
                    // day that has just been used stays closed.
                    Vip().UpdateDailyRewardGotDay(c.level);
                    ++claims;
                }
            }
        }
        EXPECT_EQ(claims, c.claims);
    }
}

TEST_F(VipDataManagerTest, EachTierGivesItsOwnBonusesWhileItRuns) {
    At(kNoon);
    Vip().StartSliverVip();
    // The bonuses belong to separate tiers and do not overlap: silver gives two lives, gold a
    // quarter more diamonds, and crown a quarter more coins and no ads. The zero checks between
    // the starts catch a bonus that leaks from one tier into another.
    EXPECT_EQ(Vip().GetMaxLive(), 2);
    EXPECT_EQ(Vip().GetDiamondBonusRate(), 0.0f);
    Vip().StartDiamondVip();
    EXPECT_EQ(Vip().GetDiamondBonusRate(), 0.25f);
    EXPECT_EQ(Vip().GetCoinBonusRate(), 0.0f);
    EXPECT_FALSE(Vip().NoAdEnable());
    Vip().StartNewVip();
    EXPECT_EQ(Vip().GetCoinBonusRate(), 0.25f);
    EXPECT_TRUE(Vip().NoAdEnable());
    EXPECT_EQ(Vip().GetLevelMoves(), 0);
    // The silver tier ends first, during play: its end event once, its lives gone.
    Seconds(1);
    // Two seconds past silver's three days, while gold and crown still have about four days to go.
    // The clock is moved without At, so the running frames have to notice the end by themselves.
    SetLocal(kNoon + 3 * kDay + 2);
    Seconds(2);
    EXPECT_EQ(ended[Constant::Event::SliverVIPEnd], 1);
    EXPECT_EQ(ended[Constant::Event::GoldVIPEnd], 0);
    EXPECT_FALSE(Vip().hasSliverVip);
    EXPECT_EQ(Vip().GetMaxLive(), 0);
    // Starting a running tier does nothing: no extension, no reward reset.
    Vip().UpdateDailyRewardGotDay(VipLevel::Gold);
    const int64_t goldEnd = GlobalVipDataManager::diamond_vip_end_time();
    Vip().StartDiamondVip();
    EXPECT_EQ(GlobalVipDataManager::diamond_vip_end_time(), goldEnd);
    // The claim made just before the second start still counts. Had that start reset the reward,
    // the day would be open again.
    EXPECT_FALSE(Vip().CanGetGoldDailyReward(VipLevel::Gold));
}

TEST_F(VipDataManagerTest, AMaximumOfLivesThatMovesIsALivesChange) {
    // Declared outside the lambda and captured by reference, so the same counter serves the
    // listeners added before and after the restart.
    int changes = 0;
    auto count = [&] {
        EventManager::Instance().AddEventListener(
            Constant::Event::UserDataLiveChangeNotify,
            EventDelegate(this, "lives", [&changes](const EventArgs&) { ++changes; }));
    };
    count();
    At(kNoon);
    Vip().StartSliverVip();
    EXPECT_EQ(changes, 1) << "the silver tier's two lives";
    Vip().StartDiamondVip();
    Vip().StartNewVip();
    // Lets frames run, so that a notification sent late by gold or crown would be counted too.
    Seconds(2);
    EXPECT_EQ(changes, 1) << "no extra lives with gold or crown";
    // Started again with the tier running, the lives count toward seven from the first frame,
    // once they have read their own saved state.
    RestartVip();
    changes = 0;
    count();
    // The club is built once more with the listener already in place, which makes the moment of
    // the notification visible: 0 right after Init, 1 after the first frames.
    GlobalVipDataManager::DestroyInstance();
    Vip().Init();
    EXPECT_EQ(changes, 0);
    Seconds(0.1f);
    EXPECT_EQ(changes, 1);
    SetLocal(kNoon + 3 * kDay + 2);
    Seconds(2);
    EXPECT_EQ(changes, 2) << "the tier's end takes its lives";
}

TEST_F(VipDataManagerTest, ATierThatEndsInTheBackgroundEndsWhenTheAppComesBack) {
    At(kNoon);
    Vip().StartSliverVip();
    // No frames run between the pause and the resume or after it, so the checks below pass only if
    // the resume itself updates the tiers.
    Engine::Runtime::BroadcastPause(true);
    SetLocal(kNoon + 4 * kDay);
    Engine::Runtime::BroadcastPause(false);
    EXPECT_FALSE(Vip().hasSliverVip);
    EXPECT_EQ(Vip().GetMaxLive(), 0);
    EXPECT_EQ(ended[Constant::Event::SliverVIPEnd], 1);
}

TEST_F(VipDataManagerTest, TheMemberCountGrowsOnceForEachDaySinceTheLastStart) {
    struct Case {
        // Elapsed time is rounded up to whole days: 72 hours give 3 and 73 hours give 4, although
        // the date is only three days later. One hour on the same date gives 0 instead of 1.
        int64_t after;
        int grows;
    } cases[] = {{72 * 3600, 3}, {73 * 3600, 4}, {3600, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        SetLocal(kNoon - 6 * 3600);  // 06:00, so an hour later is the same date
        Settings().SetString(GlobalVipDataManager::kJoinDateKey, "");
        StartVip();
        // Marks the page as entered today. The mark has to survive a start on the same date and be
        // cleared by one on a later date, which is the last check of the loop.
        Vip().EnterVipPage();
        const int before = Vip().GetJoinNum();
        SetLocal(kNoon - 6 * 3600 + c.after);
        GlobalVipDataManager::DestroyInstance();
        Vip().Init();
        // Each day adds one draw, and the hook gives 50 for it, so 73 hours add 4 * 50 = 200
        // members.
        EXPECT_EQ(Vip().GetJoinNum(), before + c.grows * step);
        EXPECT_EQ(Vip().PersistedData().enteredToday, c.grows == 0);
    }
}

TEST_F(VipDataManagerTest, FreeSlotsAreCountedPerDayForTheSilverTier) {
    At(kNoon);
    Vip().StartSliverVip();
    EXPECT_EQ(Vip().GetTodayFreeSlotRemainCount(false), 0);
    for (int i = 0; i < 5; ++i) Vip().AddTodayFreeSlotUseCount();
    EXPECT_EQ(Vip().GetTodayFreeSlotRemainCount(true), 0);
    Vip().AddTodayFreeSlotUseCount();
    // The count is not held at zero: five free slots less six uses leave -1. Code that asks
    // whether any are left has to test for more than 0, not for a value other than 0.
    EXPECT_EQ(Vip().GetTodayFreeSlotRemainCount(true), -1);
    // The next noon is still inside silver's three days, so the five slots return because of the
    // new day and not because of a new tier.
    At(kNoon + kDay);
    EXPECT_EQ(Vip().GetTodayFreeSlotRemainCount(true), 5);
    Vip().AddTodayAutoPopupTime();
    RestartVip();
    EXPECT_EQ(Vip().GetTodayAutoPopupTime(), 1);
}

TEST_F(VipDataManagerTest, TheRedDotAndTheSwitchFollowTheClubsState) {
    Vip().EnterVipPage();
    EXPECT_FALSE(Vip().HasVipRedDot());
    User().AddSliverCoin(100, false);
    EXPECT_TRUE(Vip().HasVipRedDot());
    At(kNoon);
    Vip().StartSliverVip();
    // Takes away the coins that would light the dot by themselves, which leaves the unclaimed
    // reward as its reason. It also shows that StartSliverVip does not charge the coins; the
    // caller does.
    User().AddSliverCoin(-100, false);
    EXPECT_TRUE(Vip().HasVipRedDot());  // today's silver reward
    Vip().UpdateDailyRewardGotDay(VipLevel::Sliver);
    EXPECT_FALSE(Vip().HasVipRedDot());
    User().AddCrystal(20, false);
    EXPECT_TRUE(Vip().HasVipRedDot());
    chapter = 3;
    EXPECT_FALSE(Vip().Enable());
    EXPECT_FALSE(Vip().ShowAdRewardSliverTip());
    chapter = 4;
    EXPECT_TRUE(Vip().Enable());
}

TEST_F(VipDataManagerTest, TheCrownBoughtWhileItRunsRunsSevenDaysLonger) {
    At(kNoon);
    ASSERT_TRUE(BuyCrown());
    ASSERT_TRUE(Vip().hasNewVip);
    // Granted when the payment arrives, a moment after the tap.
    const int64_t end = GlobalVipDataManager::new_vip_end_time();
    EXPECT_GE(end, kNoon + 7 * kDay);
    // The end counts from the grant, and BuyCrown runs 2.5 seconds in all, so three seconds of
    // slack are enough.
    EXPECT_LE(end, kNoon + 7 * kDay + 3);
    EXPECT_EQ(Shop().GetPurchaseCount(37), 1);
    EXPECT_TRUE(Vip().HasActiveGoldVip());
    At(kNoon + 2 * kDay);
    ASSERT_TRUE(BuyCrown());
    // The seven days are added to the old end, not to the time of purchase. Counted from the
    // second purchase the end would be near day 9; here it is near day 14, so no paid day is lost.
    EXPECT_EQ(GlobalVipDataManager::new_vip_end_time(), end + 7 * kDay);
    EXPECT_EQ(Shop().GetPurchaseCount(37), 2);
    // After the period the purchase still counts as having bought the crown.
    At(kNoon + 15 * kDay);
    EXPECT_FALSE(Vip().hasNewVip);
    EXPECT_TRUE(Vip().HasActiveGoldVip());
}

// A tier's purchase diamonds are paid with the tier, and reported as such.
TEST_F(VipDataManagerTest, TheCrownsPurchaseDiamondsArePaidAndReported) {
    At(kNoon);
    // Changes the loaded reward data in memory, so the 50 diamonds can be told apart from other
    // gains.
    for (VipRewardEntry& e : Vip().vipLevelDatas)
        if (e.level == VipLevel::CrownVIP) e.purchaseDiamonds = 50;
    const int diamonds = Model().DiamondCount;
    ASSERT_TRUE(BuyCrown());
    EXPECT_EQ(Model().DiamondCount, diamonds + 50);
    int gains = 0, successes = 0;
    for (const auto& [name, props] : analytics->events) {
        // Adds 1 for an event that matches in name, source and amount, and 0 otherwise. The totals
        // below must be exactly 1, so a report sent twice fails as surely as a missing one.
        gains += name == "diamond_gain" && props.value("source_type", "") == "vip" &&
                 props.value("num_int", 0) == 50;
        successes += name == "store_reward" && props.value("reward_status", "") == "success" &&
                     props.value("order_id", "") == store->LastDeliveredOrder();
    }
    EXPECT_EQ(gains, 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(VipDataManagerTest, ACrownPurchaseDeliveredAtTheNextStartStartsTheTier) {
    At(kNoon);
    // Paid in a run that cannot grant it: the store delivers it again at the next start.
    Iap().ProductDict.erase(kCrown);
    ASSERT_TRUE(BuyCrown());
    ASSERT_FALSE(Vip().hasNewVip);
    RestartVip();
    Seconds(1);
    EXPECT_TRUE(Vip().hasNewVip);
    EXPECT_EQ(Shop().GetPurchaseCount(37), 1);
}

TEST_F(VipDataManagerTest, EndTimesAreUtcAndAZoneChangeLeavesThemAlone) {
    At(kNoon);
    Vip().StartSliverVip();
    const int64_t end = GlobalVipDataManager::sliver_vip_end_time();
    EXPECT_EQ(end, kNoon + 3 * kDay);
    // The zone belongs to the process, so the clock has to reload it after the change, and the end
    // of the test puts UTC back for the tests that follow.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    Engine::WallClock::ReloadZone();
    RestartVip();
    EXPECT_EQ(GlobalVipDataManager::sliver_vip_end_time(), end);
    EXPECT_EQ(Vip().sliverRemainTime, 3 * kDay);
    // Past 2038 the end time still fits.
    At(int64_t{2147483647} + 10);
    Settings().RemoveSetting(GlobalVipDataManager::kSliverEndKey);
    Vip().StartSliverVip();
    EXPECT_EQ(GlobalVipDataManager::sliver_vip_end_time(), int64_t{2147483657} + 3 * kDay);
    EXPECT_TRUE(Vip().hasSliverVip);
    setenv("TZ", "UTC", 1);
    Engine::WallClock::ReloadZone();
}

TEST_F(VipDataManagerTest, AnUnreadableRecordStartsAgainAndKeepsTheEndTimes) {
    At(kNoon);
    Vip().StartSliverVip();
    // Two ways to be unreadable: this text is not JSON at all, while the next is valid JSON but an
    // array where a record is expected.
    Engine::Preferences::SetString("vipPersistedData", "{not json");
    Engine::Preferences::SetString("BenefitsDailySign", "[1,2]");
    Engine::Preferences::Save();
    RestartVip();
    EXPECT_GE(CountLogs("\"vipPersistedData\" cannot be read"), 1);
    EXPECT_GE(CountLogs("\"BenefitsDailySign\" cannot be read"), 1);
    EXPECT_EQ(Engine::Preferences::GetString("vipPersistedData.unreadable"), "{not json");
    EXPECT_EQ(Vip().PersistedData().sliverRewardDay, -1);
    // The tier survives because its end time is stored in the settings, apart from the damaged
    // record. What is lost is the record's own content, such as the day of the last claim.
    EXPECT_TRUE(Vip().hasSliverVip);
}

TEST_F(VipDataManagerTest, TheCrownGuideShowsOnceADayAboveLevel24AndOtherwiseContinues) {
    int continued = 0;
    chapter = 2;
    Vip().CheckShowGoldVipGuide([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    // A guide that was not shown must not use up the day, or the player would miss it after
    // reaching the right chapter later that day.
    EXPECT_FALSE(Settings().HasSetting(GlobalVipDataManager::kGoldGuideDayKey));
    chapter = 5;
    Vip().CheckShowGoldVipGuide([&] { ++continued; });
    EXPECT_EQ(continued, 1);  // the guide's close continues
    Vip().CheckShowGoldVipGuide([&] { ++continued; });
    EXPECT_EQ(continued, 2);  // once a day
}

TEST_F(VipDataManagerTest, DailyBenefitsCountConsecutiveDays) {
    SetLocal(kNoon);
    EXPECT_EQ(Vip().GetConsecutiveSignInDay(), 1);
    EXPECT_EQ(Vip().GetDailyCrystalCount(), 5);
    Vip().GetBenefitsDailyReward();
    EXPECT_TRUE(Vip().HasTodayBenefitsDailyGet());
    // The clock is moved without At here: the daily benefits read the date when asked and do not
    // depend on the tier update.
    SetLocal(kNoon + kDay);
    EXPECT_FALSE(Vip().HasTodayBenefitsDailyGet());
    EXPECT_EQ(Vip().GetConsecutiveSignInDay(), 2);
    EXPECT_EQ(Vip().GetDailySliverCount(), 2);
    // Days without a claim lie in between, so the row is broken and counting starts again at 1.
    SetLocal(kNoon + 4 * kDay);
    EXPECT_EQ(Vip().GetConsecutiveSignInDay(), 1);
}

}  // namespace
