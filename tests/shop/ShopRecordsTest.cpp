/*
 * Checks the records the shop keeps between runs: purchase counts and limits, the resets at
 * midnight, the first purchase bonus, reward strings and the day of the free diamonds. The tests
 * use six small rows of their own and write to the shop data directly, without starting the store
 * or the purchase manager. They move the fixture's clock, then compare what the queries answer,
 * what memory holds and what is saved under SHOP_INFO and SHOP_Ad_INFO. Calling LoadShopInfo again
 * stands for a new start.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/io/Preferences.h"

using namespace DrelkGame;

namespace {

// Limited packs 1 (limit 3) and 2, the lives offer 30, a hot pack without a limit and one with,
// two diamond packs.
const char* kRows = R"(#|Shop
#|Id|Name|Title|Price|OriginPrice|PurchaseId|Ios_PurchaseId|Type|LimitCount|Name2|LeftDiscountString|Name3|RightDiscountString|DiscountStringEntrance|DiscountStringPopup|Reward|FirstGift|Crystal
#|int|string|string|double|double|string|string|int|int|string|string|string|string|string|string|string|int|int
a|1|n|t|0.99|2.99|p.limited3|i|1|3|||||||3:100|0|0
b|2|n|t|4.99|9.99|p.limited|i|1|1|||||||3:500|0|0
c|30|n|t|1.99|1.99|p.lives|i|1|0|||||||101:7200,1:5|0|0
d|11|n|t|2.99|2.99|p.hot|i|2|0|||||||3:2000|0|0
e|12|n|t|2.99|2.99|p.hot2|i|2|1|||||||3:2000|0|0
f|5|n|t|0.99|0.99|p.gems|i|5|0|||||||2:60|60|0
)";

class ShopRecordsTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The base set-up has loaded the shipped table. These rows must replace it before
        // LoadShopInfo, which makes one record for each row it finds.
        LoadShopText(kRows);
        Shop().LoadShopInfo();
    }
    // Keeps the order of the rows, so the comparisons check sorting as well as membership.
    static std::vector<int> Ids(const std::vector<const DRShop*>& rows) {
        std::vector<int> ids;
        for (auto* r : rows) ids.push_back(r->Id());
        return ids;
    }
};

TEST_F(ShopRecordsTest, AFreshInstallSavesEveryRowAndSellsEveryLimitedPackUntilItsLimit) {
    // Nothing has been bought yet: loading alone has already written the records, keyed by the row
    // id as text.
    auto saved = nlohmann::json::parse(Engine::Preferences::GetString("SHOP_INFO"));
    EXPECT_EQ(saved.size(), 6u);
    EXPECT_EQ(saved["30"].dump(), R"({"id":30,"purchaseCount":0,"todayPurchaseCount":0})");
    EXPECT_FALSE(Shop().HasBoughtLivesOfferToday());
    // Row 30 has the same type as rows 1 and 2 but gives lives instead of coins, and is left out.
    EXPECT_EQ(Ids(Shop().GetAvailableLimitedCoinRows()), (std::vector<int>{1, 2}));
    // Three purchases use up row 1's limit of 3; row 2, with a limit of 1, is still unsold.
    for (int i = 0; i < 3; ++i) Shop().RecordPurchase(1);
    EXPECT_EQ(Ids(Shop().GetAvailableLimitedCoinRows()), (std::vector<int>{2}));
    Shop().RecordPurchase(11);
    Shop().RecordPurchase(12);
    EXPECT_EQ(Ids(Shop().GetHotPackRows()), (std::vector<int>{11})) << "no limit never sells out";
    // The lives offer comes ahead of the limited packs although its id is higher, and the sold-out
    // row 1 is gone.
    EXPECT_EQ(Ids(Shop().GetDailyOfferRows()), (std::vector<int>{30, 2}));
}

TEST_F(ShopRecordsTest, TodaysCountsStartAgainOnANewDayAndTheLivesOfferCountsForItsDay) {
    SetLocal(kNoon + 11 * 3600 + 59 * 60);  // 23:59
    Shop().RecordPurchase(30);
    Shop().RecordPurchase(30);
    EXPECT_EQ(Shop().GetTodayPurchaseCount(30), 2);
    EXPECT_TRUE(Shop().HasBoughtLivesOfferToday());
    SetLocal(kNoon + 12 * 3600);  // 00:00 the next day
    EXPECT_FALSE(Shop().HasBoughtLivesOfferToday());
    EXPECT_EQ(Shop().GetTodayPurchaseCount(30), 0);
    // Reads the stored text, not memory: asking for the counts on the new day was enough to reset
    // and save them.
    EXPECT_EQ(nlohmann::json::parse(Engine::Preferences::GetString("SHOP_INFO"))["30"]["todayPurchaseCount"],
              0)
        << "the zeroed counts are saved";
    // Only the daily count is reset; the total of two purchases stays.
    EXPECT_EQ(Shop().GetPurchaseCount(30), 2);
    // The time is kept in 64 bits: a date past 2038 reads back.
    SetLocal(4102444800);  // 2100-01-01
    Shop().RecordPurchase(30);
    // Wiping the value in memory makes sure the next check reads what the reload brought back.
    // 4102444800 is beyond 2147483647, the largest signed 32-bit number.
    Shop().livesPurchaseTime = 0;
    Shop().LoadShopInfo();
    EXPECT_EQ(Shop().livesPurchaseTime, 4102444800);
    EXPECT_TRUE(Shop().HasBoughtLivesOfferToday());
}

TEST_F(ShopRecordsTest, TheFirstPurchaseBonusHoldsUntilTheFirstPurchaseOrEachDayForDiamondVip) {
    struct Case {
        bool vip;
        int boughtBefore, boughtToday;
        bool doubled;
    } cases[] = {{false, 0, 0, true}, {false, 1, 1, false}, {true, 1, 1, false}, {true, 1, 0, true}};
    // A reset still pending could zero the counts written below. The third case, with one purchase
    // today, would then look like the fourth and count as doubled.
    Shop().GetTodayPurchaseCount(5);  // today's reset has run
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vip << c.boughtBefore << c.boughtToday);
        Shop().shopInfos[5] = ShopInfo{5, c.boughtBefore, c.boughtToday};
        // The flag sits in a shared instance, which the fixture destroys in its tear-down, so it
        // does not reach the next test.
        GlobalVipDataManager::Instance().hasDiamondVip = c.vip;
        EXPECT_EQ(Shop().IsRewardDoubled(5), c.doubled);
    }
}

TEST_F(ShopRecordsTest, RewardStringsParseInOrderAndSkipMalformedPieces) {
    auto list = IAPShopListDataManager::ParseRewardString("2:100,3:500");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].rewardID, 2);
    EXPECT_EQ((*list)[1].rewardNum, 500);
    // An empty string gives no list at all, not an empty one, so callers have to test the result
    // before using it.
    EXPECT_FALSE(IAPShopListDataManager::ParseRewardString(""));
    // Three of the five pieces are bad: x:3 has no numeric id, 7 has no amount and 3:-1 has a
    // negative one. Each is logged and skipped, and the pieces after it are still read.
    auto bad = IAPShopListDataManager::ParseRewardString("2:100,x:3,7,3:-1,1005:2");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->size(), 2u) << "only the two sound pieces";
    EXPECT_EQ(CountLogs("is not an item and an amount"), 3);
    EXPECT_TRUE(IAPShopListDataManager::HasUnlimitedLivesReward("3:5,101:60"));
    EXPECT_FALSE(IAPShopListDataManager::HasUnlimitedLivesReward(""));
    EXPECT_EQ(IAPShopListDataManager::GetHandleCodeForShopType(9), IAPPurchaseHandleCode::PropProduct);
    EXPECT_EQ(IAPShopListDataManager::GetHandleCodeForShopType(7), IAPPurchaseHandleCode::VipSubscribe);
    EXPECT_EQ(IAPShopListDataManager::GetHandleCodeForShopType(5), IAPPurchaseHandleCode::StoreProduct);
}

// The free diamonds' count starts again on the day after the claim, whenever its pause ends.
TEST_F(ShopRecordsTest, TheFreeDiamondDayRollsOverByTheDayOfTheClaim) {
    struct Case {
        int64_t claimAt;  // seconds after 00:00 of day 1
        int64_t openAt;
        int countAfter;
    } cases[] = {
        {12 * 3600, 12 * 3600 + 700, 1},            // the same day
        {12 * 3600, 86400 + 60, 0},                 // the next day
        {23 * 3600 + 55 * 60, 86400 + 10 * 60, 0},  // 23:55: the pause ends at 00:05, a new day all the same
        {23 * 3600 + 59 * 60, 23 * 3600 + 59 * 60 + 30, 1},
    };
    // Noon less twelve hours is 00:00 of the same day, the zero point for the times in the cases.
    const int64_t day1 = kNoon - 12 * 3600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimAt);
        Shop().shopAdInfo = ShopAdInfo{};
        // The cases run the clock backwards: the second opens at 00:01 on day 2, and the third
        // claims at 23:55 on day 1.
        ForgetGameClock();
        SetLocal(day1 + c.claimAt);
        Shop().RecordFreeAdClaim(day1 + c.claimAt + 600);
        const std::string savedText = Engine::Preferences::GetString("SHOP_Ad_INFO");
        SetLocal(day1 + c.openAt);
        Shop().ApplyFreeAdRollover();
        // In the third case the pause ends at 00:05 on day 2. Were the day taken from that time,
        // an opening at 00:10 would still count 1; taken from the claim, it gives 0.
        EXPECT_EQ(Shop().shopAdInfo.count, c.countAfter);
        // The new day clears the count but not the pause, so crossing midnight does not bring the
        // next claim forward.
        EXPECT_EQ(Shop().nextFreeAdTime, day1 + c.claimAt + 600);
        EXPECT_EQ(Engine::Preferences::GetString("SHOP_Ad_INFO"), savedText) << "memory only";
    }
}

TEST_F(ShopRecordsTest, UnreadableRecordsAreKeptAsideNotLost) {
    Engine::Preferences::SetString("SHOP_INFO", "{not json");
    // This text is valid JSON but an array, so it parses and still cannot serve as a record; the
    // one above does not parse at all.
    Engine::Preferences::SetString("SHOP_Ad_INFO", "[1,2]");
    // Emptied so that the six records found afterwards can only come from the reload.
    Shop().shopInfos.clear();
    Shop().iapShopList.clear();
    Shop().LoadShopInfo();
    EXPECT_EQ(Engine::Preferences::GetString("SHOP_INFO.unreadable"), "{not json");
    EXPECT_EQ(Engine::Preferences::GetString("SHOP_Ad_INFO.unreadable"), "[1,2]");
    // With the stored text set aside, the records are built again from the table's six rows, and
    // the free diamond count starts at zero.
    EXPECT_EQ(Shop().shopInfos.size(), 6u);
    EXPECT_EQ(Shop().shopAdInfo.count, 0);
}

}  // namespace
