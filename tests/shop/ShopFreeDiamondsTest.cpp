#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/io/Preferences.h"
#include "shop/ShopFreeDiamonds.h"

using namespace DrelkGame;

namespace {

class ShopFreeDiamondsTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        Shop().LoadShopInfo();
    }
    int Diamonds() { return Model().DiamondCount; }
};

// Ten claims a day, 600 s apart, the first without an ad; each claim and its diamonds on disk at once.
TEST_F(ShopFreeDiamondsTest, TenClaimsADayTenMinutesApartEachSavedWithItsDiamonds) {
    int64_t now = kNoon;
    const int start = Diamonds();
    EXPECT_EQ(ShopFreeDiamonds::Refresh(now), ShopFreeDiamonds::State::Ready);
    EXPECT_FALSE(ShopFreeDiamonds::NeedsAd());
    ASSERT_TRUE(ShopFreeDiamonds::Claim(now, false));
    EXPECT_EQ(Diamonds(), start + 100);
    EXPECT_FALSE(Engine::Preferences::HasUnsavedChanges());
    EXPECT_FALSE(Settings().Store().HasUnsavedChanges()) << "the claim and its diamonds are written together";

    EXPECT_FALSE(ShopFreeDiamonds::Claim(now + 599, true)) << "within the pause";
    EXPECT_EQ(ShopFreeDiamonds::SecondsLeft(now + 599), 1);
    now += 600;
    EXPECT_TRUE(ShopFreeDiamonds::NeedsAd());
    EXPECT_FALSE(ShopFreeDiamonds::Claim(now, false)) << "the second claim needs an ad";
    for (int i = 1; i < ShopFreeDiamonds::DailyAdCount; ++i, now += 600) {
        SetLocal(now);
        ASSERT_TRUE(ShopFreeDiamonds::Claim(now, true)) << i;
    }
    EXPECT_EQ(Diamonds(), start + 1000);
    EXPECT_EQ(ShopFreeDiamonds::Refresh(now), ShopFreeDiamonds::State::DoneForToday);
    EXPECT_FALSE(ShopFreeDiamonds::Claim(now, true)) << "the eleventh";
    EXPECT_EQ(Diamonds(), start + 1000);

    // The next day counts again; the stored record keeps the old day until the next claim.
    SetLocal(kNoon + 24 * 3600);
    EXPECT_EQ(ShopFreeDiamonds::Refresh(kNoon + 24 * 3600), ShopFreeDiamonds::State::Ready);
    EXPECT_FALSE(ShopFreeDiamonds::NeedsAd());
    EXPECT_NE(Engine::Preferences::GetString("SHOP_Ad_INFO").find("\"count\":10"), std::string::npos);
}

// Claimed at 23:58, started again (a kill) at 00:01: the new day counts afresh, but the pause runs
// until 00:08 however often the shop is opened, and the claim after it pays once.
TEST_F(ShopFreeDiamondsTest, APauseStartedBeforeMidnightHoldsAcrossItAndAfterARestart) {
    const int64_t lateNight = kNoon + 12 * 3600 - 120;  // 23:58
    SetLocal(lateNight);
    const int start = Diamonds();
    ASSERT_TRUE(ShopFreeDiamonds::Claim(lateNight, false));
    StopShop();
    KillAndRestart();
    LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
    Shop().LoadShopInfo();
    const int64_t afterMidnight = lateNight + 180;  // 00:01
    SetLocal(afterMidnight);
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(ShopFreeDiamonds::Refresh(afterMidnight), ShopFreeDiamonds::State::Waiting);
        EXPECT_FALSE(ShopFreeDiamonds::Claim(afterMidnight, false));
        EXPECT_FALSE(ShopFreeDiamonds::Claim(afterMidnight, true));
    }
    EXPECT_EQ(Diamonds(), start + 100);
    EXPECT_EQ(ShopFreeDiamonds::SecondsLeft(afterMidnight), 420);
    SetLocal(lateNight + 600);
    EXPECT_FALSE(ShopFreeDiamonds::NeedsAd()) << "the day's first claim needs no ad";
    EXPECT_TRUE(ShopFreeDiamonds::Claim(lateNight + 600, false));
    EXPECT_EQ(Diamonds(), start + 200);
}

}  // namespace
