// The shop's countdowns under a clock the player moves (a day on, a day back, thirty days back,
// thirty days on and back), killed and started again at every stop: the free diamonds and the
// VIP club's days pay no day twice, and once the clock runs on nothing stays locked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ShopFixture.h"
#include "engine/io/Preferences.h"
#include "foundations/time/GameClock.h"
#include "shop/ShopFreeDiamonds.h"
#include "shop/vip/GlobalVipDataManager.h"
#include "support/ClockTrips.h"

using namespace DrelkGame;
using TestSupport::kTripDay;

namespace {

class ClockTripShopTest : public ShopTest, public ::testing::WithParamInterface<TestSupport::ClockTrip> {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        GlobalVipDataManager::randomInclusive = [](int lo, int) { return lo; };
        GlobalVipDataManager::chapterPosition = [] { return 5; };
        GlobalVipDataManager::currentLevel = [] { return 30; };
        Start();
    }
    void TearDown() override {
        GlobalVipDataManager::randomInclusive = nullptr;
        GlobalVipDataManager::chapterPosition = nullptr;
        GlobalVipDataManager::currentLevel = nullptr;
        ShopTest::TearDown();
    }
    void Start() {
        GlobalVipDataManager::DestroyInstance();
        Vip().Init();
        StartShop();
    }
    // The device clock to each stop of the trip, a minute apart; at each a kill, a start, `atStop`
    // and the save the game makes as it runs.
    void Travel(const std::function<void()>& atStop) {
        int64_t minutes = 0;
        for (int64_t stop : GetParam().stops) {
            minutes += 60;
            device = kNoon + stop + minutes;
            SetLocal(device);
            StopShop();
            KillAndRestart();
            LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
            Start();
            atStop();
            Engine::Preferences::Save();
        }
    }
    // The clock runs on from where the trip left it, the game reading it as it runs. (Closed
    // across the moment the set-back clock passes the last reading, the game cannot tell that
    // from a clock set right, and counts from there: at most the trip's length is not counted.)
    void TickOn(int64_t seconds) {
        for (int64_t step = std::min<int64_t>(seconds, 3600); seconds > 0; seconds -= step) {
            step = std::min<int64_t>(step, seconds);
            device += step;
            SetLocal(device);
            GameClock::UtcNow();
        }
    }
    GlobalVipDataManager& Vip() { return GlobalVipDataManager::Instance(); }
    static bool Claim(bool ad) { return ShopFreeDiamonds::Claim(GameClock::UtcNow(), ad); }
    int64_t device = kNoon;
};

TEST_P(ClockTripShopTest, FreeDiamondsPayEachDayOnceAndTheShopNeverLocks) {
    const int start = Model().DiamondCount;
    ASSERT_TRUE(Claim(false)) << "the day's first claim, without an ad";
    int paid = 1, freeOnTrip = 0;
    Travel([&] {
        if (Claim(false)) ++freeOnTrip;
        EXPECT_FALSE(Claim(true)) << "within the pause of the claim before";
        EXPECT_LE(ShopFreeDiamonds::SecondsLeft(GameClock::UtcNow()), ShopFreeDiamonds::FreeAdCooldown);
    });
    // A day ahead is a new day (as an absence would be); a way back opens no day again.
    EXPECT_EQ(freeOnTrip, GetParam().forward ? 1 : 0);
    paid += freeOnTrip;
    TickOn(ShopFreeDiamonds::FreeAdCooldown);
    EXPECT_TRUE(Claim(true)) << "the pause ends after its 600 s, wherever the clock went";
    ++paid;
    int hours = 0;
    while (hours <= 25 && !Claim(false)) {
        ++hours;
        TickOn(3600);
    }
    EXPECT_LE(hours, 25) << "the next day's first claim comes within a day";
    ++paid;
    EXPECT_EQ(Model().DiamondCount, start + paid * ShopFreeDiamonds::kDiamonds);
}

TEST_P(ClockTripShopTest, VipDaysNeitherGrowNorShrinkAndEachDayPaysOnce) {
    Vip().StartDiamondVip();
    TickOn(1);
    Vip().UpdateSliverGoldTimeState();
    ASSERT_TRUE(Vip().CanGetGoldDailyReward(VipLevel::Gold));
    Vip().UpdateDailyRewardGotDay(VipLevel::Gold);
    const int64_t before = Vip().GetDiamondRemainTime();
    int claims = 0;
    Travel([&] {
        Vip().UpdateSliverGoldTimeState();
        EXPECT_LE(Vip().GetDiamondRemainTime(), 7 * kTripDay);
        if (Vip().CanGetGoldDailyReward(VipLevel::Gold)) {
            Vip().UpdateDailyRewardGotDay(VipLevel::Gold);
            ++claims;
        }
    });
    const std::string trip = GetParam().name;
    const int64_t left = Vip().GetDiamondRemainTime();
    if (trip == "ADayOn") {
        EXPECT_EQ(claims, 1) << "the second day's claim";
        EXPECT_NEAR(left, before - kTripDay, 120);
    } else if (trip == "ThirtyDaysOnThenBack") {
        EXPECT_EQ(claims, 0) << "the week ran out on the way";
        EXPECT_EQ(left, 0) << "and does not come back with the clock";
    } else {
        EXPECT_EQ(claims, 0) << "the day was claimed";
        EXPECT_NEAR(left, before, 120) << "a clock set back adds no days";
        TickOn(kTripDay);
        Vip().UpdateSliverGoldTimeState();
        EXPECT_TRUE(Vip().CanGetGoldDailyReward(VipLevel::Gold)) << "a day on the set-back clock is a day";
    }
}

INSTANTIATE_TEST_SUITE_P(Trips, ClockTripShopTest, ::testing::ValuesIn(TestSupport::ClockTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
