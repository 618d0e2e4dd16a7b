// The gift offers: the new player gift's 48 hours, the special gift's deadline, the story gift's
// request rules and saved offer, and their purchases, each granted once in the purchase's save.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/io/Preferences.h"
#include "player/proxy/SpecialGiftProxy.h"
#include "player/proxy/StoryGiftProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/PurchaseGuideCounters.h"
#include "shop/gifts/NewPlayerGiftManager.h"
#include "shop/gifts/SpecialGiftManager.h"
#include "shop/gifts/StoryGiftManager.h"
#include "tracking/FailedReportStore.h"
#include "tracking/revenue/UserArpManager.h"

using namespace DrelkGame;

namespace {

// Offer writes this id into the saved gift and BuyStoryGift buys it, so both must use the same
// string for the store to find the product.
constexpr const char* kStoryProduct = "com.drelk.tiles.story_gift_1";

// The story position is a plain field that the source lambda reads at each call, so a test only
// assigns position and the next ShouldRequest sees it.
class GiftOffersTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        StoryGiftManager::SetStoryPositionSource([this] { return position; });
    }
    // The source lambda captures this fixture, so it is cleared before the fixture goes away. The
    // managers are dropped while the shop set up by the base fixture is still there.
    void TearDown() override {
        StoryGiftManager::SetStoryPositionSource(nullptr);
        DropManagers();
        ShopTest::TearDown();
    }
    // Drops only the objects. What they saved stays, so the next Instance() call builds a manager
    // that has to find its state in the save.
    static void DropManagers() {
        NewPlayerGiftManager::DestoryInstance();
        SpecialGiftManager::DestoryInstance();
        StoryGiftManager::DestoryInstance();
    }
    // A new run: the save stays, the managers start again as the preload starts them.
    void RestartAll() {
        DropManagers();
        Frames(1);
        RestartShop();
        StoryGiftManager::SetStoryPositionSource([this] { return position; });
    }
    // An offer whose original price is twice the real one, 9.98 for the default 4.99. One purchase
    // pays 2000 coins (item 3) and 50 diamonds (item 2).
    static StoryGiftConfigModel Offer(int maxPurchases, double price = 4.99) {
        StoryGiftConfigModel m;
        m.enable = true;
        m.countdown = 7200;
        m.gift = StoryGiftConfig{};
        m.gift->purchase_id = kStoryProduct;
        m.gift->max_purchase_num = maxPurchases;
        m.gift->real_price = price;
        m.gift->original_price = price * 2;
        m.gift->prizes = {OldItemData(3, 2000), OldItemData(2, 50)};
        return m;
    }
    // True says only that the purchase began. The grant and the callback that raises rewarded come
    // later, so callers let a few seconds run before they check the balances.
    bool BuyStoryGift() {
        return Iap().BuyProductID(kStoryProduct, [this](const std::string&) { ++rewarded; }, 106, {}, {},
                                  true, {});
    }
    StoryGiftProxy& Story() { return *ProxyManager::StoryGift(); }

    StoryGiftManager::StoryPosition position{true, true, 3, 5};
    int rewarded = 0;
};

// The countdown is 48 * 3600 = 172800 seconds. It follows the clock and not the running time of
// the game, so each restart below moves the clock and expects the closed time to be gone from the
// remainder.
TEST_F(GiftOffersTest, TheNewPlayerGiftRunsFortyEightHoursAcrossRestartsAndEndsForGood) {
    NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance();
    gift->Init();
    EXPECT_EQ(gift->CurrentCd(), 0);
    EXPECT_FALSE(NewPlayerGiftManager::HasShownNewPlayerGiftEntrance());
    std::vector<float> heard;
    gift->OnCountDown.Add([&heard](float cd) { heard.push_back(cd); });
    gift->ShowPopupAndStartCountDown();
    EXPECT_TRUE(NewPlayerGiftManager::HasShownNewPlayerGiftEntrance());
    Seconds(1.5);
    // 1.5 seconds have run, so about 172798.5 are left, just inside the two bounds.
    EXPECT_GT(gift->CurrentCd(), 172798);
    EXPECT_LE(gift->CurrentCd(), 172800);
    ASSERT_FALSE(heard.empty());

    // Closed for an hour: the offer counts it.
    Seconds(11);
    RestartAll();
    // The 13 extra seconds stand for the 12.5 played before the restart. About 172800 - 3613 =
    // 169187 should be left, and the check allows 12 seconds either way.
    SetLocal(kNoon + 3600 + 13);
    gift = NewPlayerGiftManager::Instance();
    gift->Init();
    EXPECT_NEAR(gift->CurrentCd(), 172800 - 3600 - 13, 12);

    // Closed for 50 hours: it has run out and stays so.
    RestartAll();
    // Counted from a start at about noon, 54 hours is some 6 past the end of the 48.
    SetLocal(kNoon + 54 * 3600);
    gift = NewPlayerGiftManager::Instance();
    gift->Init();
    EXPECT_LE(gift->CurrentCd(), 0);
    // The manager's object switches itself off in the frames after Init, not necessarily within
    // it.
    Frames(2);
    EXPECT_FALSE(gift->gameObject()->activeSelf());

    gift->Kill();
    // A killed offer reads -1, which tells it from the 0 of one that was not started.
    EXPECT_EQ(gift->CurrentCd(), -1);
}

TEST_F(GiftOffersTest, BuyingTheNewPlayerGiftEndsItInTheGrantEvenDeliveredAtTheNextStart) {
    StartShop();
    NewPlayerGiftManager* gift = NewPlayerGiftManager::Instance();
    gift->Init();
    gift->StartCountDown();
    const int diamonds = Model().DiamondCount;
    // Paid, and this run cannot grant it: the store delivers it again at the next start.
    Iap().ProductDict.erase("com.drelk.tiles.new_player_gift");
    ASSERT_TRUE(Iap().BuyProductID("com.drelk.tiles.new_player_gift", {}, 10, {}, {}, true, {}));
    Seconds(2);
    // Payment alone does not end the offer; the countdown runs on until the grant.
    EXPECT_GT(gift->CurrentCd(), 0);
    RestartAll();
    Seconds(0.5);
    gift = NewPlayerGiftManager::Instance();
    EXPECT_EQ(Model().DiamondCount, diamonds + 100);
    // Init has not been called in this run, so the grant has to end the offer without it. The
    // second restart does call Init, which would take up a countdown still saved; 0 there shows
    // that the end was saved too, and the unchanged balance that the order is not granted twice.
    EXPECT_EQ(gift->CurrentCd(), 0);
    RestartAll();
    gift = NewPlayerGiftManager::Instance();
    gift->Init();
    EXPECT_EQ(gift->CurrentCd(), 0);
    EXPECT_EQ(Model().DiamondCount, diamonds + 100);
}

TEST_F(GiftOffersTest, TheSpecialGiftRunsToItsDeadlineAcrossRestarts) {
    // The clock is set before SetModel because the deadline counts from that moment: 10:00 plus
    // 3600 seconds is 11:00.
    SetLocal(kNoon - 2 * 3600);  // 10:00
    SpecialGiftManager* special = SpecialGiftManager::Instance();
    EXPECT_FALSE(special->CanShowEntrance());
    EXPECT_EQ(special->CurrentCDFormat(), "00:00:00");
    SpecialGiftData data;
    data.enable = true;
    data.countdown = 3600;
    data.pop_num = 2;
    special->SetModel(data);
    EXPECT_TRUE(special->CanShowEntrance());
    EXPECT_EQ(special->CurrentCDFormat(), "01:00:00");

    RestartAll();
    SetLocal(kNoon - 2 * 3600 + 1800);  // 10:30
    special = SpecialGiftManager::Instance();
    // The deadline is what survives the restart, not the length: at 10:30 half an hour is left,
    // where a countdown begun afresh would read 01:00:00.
    EXPECT_EQ(special->CurrentCDFormat(), "00:30:00");
    EXPECT_TRUE(special->CanShowGiftDialog());
    // pop_num is 2, so the second showing uses up the day's allowance.
    special->AddShowCounter();
    special->AddShowCounter();
    EXPECT_FALSE(special->CanShowGiftDialog());

    RestartAll();
    // Exactly the deadline: with nothing left the entrance is already gone.
    SetLocal(kNoon - 3600);  // 11:00
    special = SpecialGiftManager::Instance();
    EXPECT_FALSE(special->CanShowEntrance());

    // 90000 = 86400 + 3600, one day and one hour, which moves the deadline to 12:00 the next day.
    // From a day up the text changes from hh:mm:ss to days and hours.
    data.countdown = 90000;
    special->SetModel(data);
    EXPECT_EQ(special->CurrentCDFormat(), "1d 1h");
    EXPECT_FALSE(special->CanShowGiftDialog());  // both of today's showings are used
    SetLocal(kNoon + 86400 - 3 * 3600);          // 09:00 the next day, before the deadline
    EXPECT_TRUE(special->CanShowGiftDialog());
}

TEST_F(GiftOffersTest, TheStoryGiftAsksOnlyWhenShortOfCoinsAndPastItsPlaceInTheStory) {
    StoryGiftConfigModel saved;
    saved.enable = true;
    saved.coin_num = 500;
    saved.line_id = 3;
    saved.line_sequence = 5;
    Story().UpdateConfig(saved);
    StoryGiftManager* story = StoryGiftManager::Instance();
    struct Case {
        const char* what;
        int coins;
        StoryGiftManager::StoryPosition at;
        bool asks;
    } cases[] = {
        {"coins equal to coin_num", 500, {true, true, 3, 5}, false},
        {"one coin fewer", 499, {true, true, 3, 5}, true},
        {"line 3, sequence 4", 100, {true, true, 3, 4}, false},
        {"line 4, any sequence", 100, {true, true, 4, 0}, true},
        {"no chapter end scene", 100, {false, true, 4, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model().CoinCount = c.coins;
        position = c.at;
        EXPECT_EQ(story->ShouldRequest(), c.asks);
    }
    saved.enable = false;
    Story().UpdateConfig(saved);
    EXPECT_FALSE(story->ShouldRequest());
}

// A second sync of the same offer keeps the player's tap on the entry, and one with another price
// clears it. The second half compares each new price with the last recommended one.
TEST_F(GiftOffersTest, TheStoryGiftKeepsItsTapAtTheSamePriceAndComparesPrices) {
    StoryGiftManager* story = StoryGiftManager::Instance();
    story->SyncServerData(Offer(2));
    Story().SetEntryIsClicked(true);
    story->SyncServerData(Offer(2));
    EXPECT_TRUE(Story().EntryIsClicked());
    story->SyncServerData(Offer(2, 9.99));
    EXPECT_FALSE(Story().EntryIsClicked());

    // The last price is kept in hundredths: 4.99 becomes 499 and is "normal", 9.99 becomes 999 and
    // is "up", 1.99 becomes 199 and is "down".
    StoryGiftManager::SetLastRemmondPrice(499);
    struct Case {
        double price;
        const char* upDown;
    } cases[] = {{4.99, "normal"}, {9.99, "up"}, {1.99, "down"}};
    for (const Case& c : cases) {
        story->SyncServerData(Offer(2, c.price));
        EXPECT_EQ(story->RecordUpDown(), c.upDown) << c.price;
    }
}

// Two purchases are allowed, one made before a restart and one after it. The balances are compared
// with those read before the first, so the second check expects 2 * 2000 = 4000 coins.
TEST_F(GiftOffersTest, AStoryGiftIsGrantedOnceInItsSaveAndStillSoldAfterARestart) {
    StartShop();
    StoryGiftManager* story = StoryGiftManager::Instance();
    story->Init();
    story->SyncServerData(Offer(2));
    Seconds(0.2);
    ASSERT_NE(Iap().GetServerIAPModel(kStoryProduct), nullptr);
    ASSERT_TRUE(story->HasEntry());
    const int coins = Model().CoinCount, diamonds = Model().DiamondCount;
    ASSERT_TRUE(BuyStoryGift());
    Seconds(3);
    EXPECT_EQ(Model().CoinCount, coins + 2000);
    EXPECT_EQ(Model().DiamondCount, diamonds + 50);
    EXPECT_EQ(Story().Model().gift->purchased_num, 1);
    EXPECT_EQ(rewarded, 1);
    // Its reward record frames the grant: "success" once with the order, nothing left for the
    // watch, which looks 3 s on; an offer has no shop row, so no revenue is summed for it.
    Seconds(3);
    std::vector<std::string> rewards;
    for (const auto& [name, props] : analytics->events)
        if (name == "store_reward")
            rewards.push_back(props.value("reward_status", "") + " " + props.value("order_id", ""));
    // The whole list is compared, so a second record, another status or a different order id would
    // each fail here.
    EXPECT_EQ(rewards, std::vector<std::string>{"success " + store->LastDeliveredOrder()});
    EXPECT_EQ(Settings().GetString(FailedReportStore::kKey, "{}").find("purchase_"), std::string::npos);
    EXPECT_EQ(UserArpManager::Instance().GetCurrentArpValue(ArpType::IAP).ToString(), "0");

    // A new run sells the saved offer: its product is known before any answer comes.
    RestartAll();
    story = StoryGiftManager::Instance();
    story->Init();
    Seconds(0.2);
    ASSERT_NE(Iap().GetServerIAPModel(kStoryProduct), nullptr);
    EXPECT_TRUE(story->HasEntry());
    ASSERT_TRUE(BuyStoryGift());
    Seconds(3);
    EXPECT_EQ(Model().CoinCount, coins + 4000);
    EXPECT_EQ(Story().Model().gift->purchased_num, 2);
    EXPECT_FALSE(Story().HasStoryGift());  // its two purchases are used up
    // Both orders are in the ledger, the first one carried over the restart.
    EXPECT_EQ(Iap().LedgerSize(), 2u);
}

TEST_F(GiftOffersTest, TheTwoPurchaseGuideCountsCountEachDayApart) {
    PurchaseGuideCounters& counters = PurchaseGuideCounters::Instance();
    counters.RecordBackFromTileGame();
    counters.RecordBackFromTileGame();
    EXPECT_EQ(counters.BackFromTileGameCount(), 2);
    EXPECT_EQ(counters.GuideShowCount(), 0);
    counters.RecordGuideShow();
    SetLocal(kNoon + 86400);
    EXPECT_EQ(counters.BackFromTileGameCount(), 0) << "a new day starts from none";
    counters.RecordBackFromTileGame();
    EXPECT_EQ(counters.BackFromTileGameCount(), 1);
    // Yesterday's single guide show is gone as well, though nothing was recorded for it today.
    EXPECT_EQ(counters.GuideShowCount(), 0);
    // The count is stored under this key. It is 1 and not 3, so the new day replaced yesterday's
    // 2, and the default of -1 would show that the key was not written at all.
    EXPECT_EQ(Engine::Preferences::GetInt("daily_PurchaseGuideBackFrom3Match_times", -1), 1);
    // The fixture's DropManagers covers only the three gift managers, so this singleton is dropped
    // here.
    PurchaseGuideCounters::DestroyInstance();
}

}  // namespace
