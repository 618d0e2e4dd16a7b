#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "ShopFixture.h"
#include "engine/FaultyVfs.h"
#include "engine/io/KeyValueDatabase.h"
#include "engine/io/Preferences.h"
#include "foundations/io/CommandMessageLog.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "framework/setting/SettingComponent.h"
#include "player/proxy/InterAdProxy.h"
#include "services/ServiceLocator.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/RevenueAnalytics.h"
#include "shell/constant/Constant.h"
#include "shell/proxy/ProxyManager.h"
#include "shop/BuyBoosterDialog.h"
#include "themes/TileThemeManager.h"
#include "themes/vibe/VibeThemeManager.h"
#include "tracking/FailedReportStore.h"
#include "tracking/revenue/UserArpManager.h"

using namespace DrelkGame;

namespace {

constexpr const char* kGemsXs = "com.drelk.tiles.gems_xs";  // 60 diamonds, first purchase +60
constexpr const char* kGemsS = "com.drelk.tiles.gems_s";    // 330 diamonds, first purchase +330

class PurchaseTest : public ShopTest {
  protected:
    struct Heard {
        std::vector<std::string> rewarded;
        std::vector<int> failed;
    };
    bool Buy(const std::string& productId, Heard& heard) {
        return Iap().BuyProductID(
            productId, [&heard](const std::string& id) { heard.rewarded.push_back(id); }, 100,
            [&heard](int code) { heard.failed.push_back(code); }, {}, true, {});
    }
    int Diamonds() { return Model().DiamondCount; }
};

TEST_F(PurchaseTest, LocalPricesShowInTheStoresCurrencyAndNeverDivideByZero) {
    struct Case {
        const char* what;
        nlohmann::json store;  // the store's "currency" and "prices" settings
        double cur, old;
        const char* price;
        const char* original;
        double originalAmount;
        const char* product = "p";
    } cases[] = {
        {"no local price", nullptr, 4.99, 9.99, "$4.99", "$9.99", 9.99, "unpriced"},
        {"no local price, whole dollars", nullptr, 5, 10, "$5", "$10", 10, "unpriced"},
        {"the store prices from the catalogue in its format", nullptr, 5, 10, "$5.00", "$10.00", 10},
        {"a local price scales the old one",
         {{"prices", {{"p", {{"amount", 5.49}, {"text", "$5.49"}, {"currency", "USD"}}}}}},
         4.99,
         9.99,
         "$5.49",
         "$10.99",
         10.99},
        {"a comma-decimal currency",
         {{"currency", {{"code", "EUR"}, {"symbol", "€"}, {"symbolAfter", true}, {"decimalComma", true}}},
          {"prices", {{"p", {{"amount", 4.99}, {"text", "4,99 €"}, {"currency", "EUR"}}}}}},
         4.99,
         9.99,
         "4,99 €",
         "9,99 €",
         9.99},
        {"a currency without decimals",
         {{"currency", {{"code", "JPY"}, {"symbol", "¥"}, {"decimals", 0}}},
          {"prices", {{"p", {{"amount", 800}, {"text", "¥800"}, {"currency", "JPY"}}}}}},
         4.99,
         9.99,
         "¥800",
         "¥1602",
         1601.6},
        {"no local price in a store of another currency",
         {{"currency", {{"code", "EUR"}, {"symbol", "€"}, {"symbolAfter", true}}}},
         4.99,
         9.99,
         "",
         "",
         9.99,
         "unpriced"},
        {"a price of 0 keeps the store's text",
         {{"prices", {{"p", {{"amount", 0}, {"text", "Free"}, {"currency", "USD"}}}}}},
         0,
         9.99,
         "Free",
         "Free",
         9.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json section = {{"initializeSeconds", 0.0}};
        if (c.store.is_object()) section.update(c.store);
        Services::ServiceSettings::SetSection("store", section);
        StopShop();
        StartShop();
        Iap().AddProducts({IAPOrderModel{"p", c.cur, {}, {}, ""}}, IAPPurchaseHandleCode::PriceTest);
        Seconds(0.1);
        LocalPriceData data = Iap().GetLocalPriceInfo(c.product, c.cur, c.old);
        EXPECT_EQ(data.price_string, c.price);
        EXPECT_EQ(data.original_price_string, c.original);
        EXPECT_NEAR(data.original_price, c.originalAmount, 1e-9);
        EXPECT_EQ(data.original_price_string.find("inf"), std::string::npos);
        EXPECT_EQ(data.original_price_string.find("nan"), std::string::npos);
    }
}

TEST_F(PurchaseTest, APackIsGrantedOnceWithItsBonusRecordedAndConfirmed) {
    StartShop();
    const int before = Diamonds();
    Heard heard;
    ASSERT_TRUE(Buy(kGemsXs, heard));
    EXPECT_FALSE(Buy(kGemsS, heard)) << "one request at a time";
    Seconds(1.0);
    EXPECT_EQ(Diamonds(), before) << "the purchase starts 1.5 s after the tap";
    Seconds(1.0);
    EXPECT_EQ(Diamonds(), before + 120);
    EXPECT_EQ(heard.rewarded, (std::vector<std::string>{kGemsXs}));
    EXPECT_TRUE(heard.failed.empty());
    EXPECT_EQ(Shop().GetPurchaseCount(5), 1) << "the grant records the row";
    EXPECT_TRUE(IAPManager::IsIAPPurchasedUser());
    EXPECT_FLOAT_EQ(IAPManager::IAPPurchasedCost(), 0.99f) << "the catalogue's dollars";
    EXPECT_EQ(Iap().LedgerSize(), 1u);
    EXPECT_TRUE(store->Unconfirmed().empty());
    EXPECT_EQ(Raised(Constant::Event::UpdateShopInfo), 0) << "808 is not watched here";
    // The second purchase is plain: the bonus went with the first.
    ASSERT_TRUE(Buy(kGemsXs, heard));
    Seconds(2.0);
    EXPECT_EQ(Diamonds(), before + 180);
    EXPECT_EQ(IAPManager::GetDiffDaysFromLastPurchase(), 0);
    EXPECT_EQ(UserArpManager::Instance().GetCurrentArpValue(ArpType::IAP).ToString(), "1.98")
        << "the running revenue sums the catalogue prices exactly";
}

// A grant that did not reach the disk (a full disk) must not be confirmed to the store: confirmed,
// the order would never come again and the player would never get what was paid for.
TEST_F(PurchaseTest, AGrantThatCouldNotBeSavedIsNotConfirmedToTheStore) {
    FaultyVfs::Install();
    Engine::KeyValueDatabase::SetVfs(FaultyVfs::kName);
    Restart();  // the save reopened through the failing file layer
    LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
    StartShop();
    Heard heard;
    FaultyVfs::Now().diskFull = true;
    ASSERT_TRUE(Buy(kGemsXs, heard));
    Seconds(2.5);
    FaultyVfs::Now() = {};
    EXPECT_EQ(store->Unconfirmed().size(), 1u) << "the order stays with the store, to come again";
    EXPECT_GE(CountLogs("could not be saved"), 1);
    Engine::KeyValueDatabase::SetVfs("");
}

TEST_F(PurchaseTest, ADuplicateAReplayAndAForgedReceiptGrantNothing) {
    StartShop();
    const int before = Diamonds();
    Heard heard;
    store->SetOutcome(kGemsXs, "duplicate");
    ASSERT_TRUE(Buy(kGemsXs, heard));
    Seconds(2.5);
    EXPECT_EQ(Diamonds(), before + 120) << "one order delivered twice is granted once";
    EXPECT_EQ(heard.rewarded.size(), 1u);
    ASSERT_TRUE(store->Replay(store->LastDeliveredOrder()));
    Seconds(0.2);
    EXPECT_EQ(Diamonds(), before + 120);
    store->Forge(kGemsS);
    Seconds(0.2);
    EXPECT_EQ(Diamonds(), before + 120);
    EXPECT_EQ(CountLogs("does not check out"), 1);
    EXPECT_EQ(Iap().LedgerSize(), 1u);
    EXPECT_EQ(UserArpManager::Instance().GetCurrentArpValue(ArpType::IAP).ToString(), "0.99")
        << "the running revenue counts the order once";
    EXPECT_EQ(heard.rewarded.size(), 1u) << "no caller hears of a payment delivered again";
    EXPECT_TRUE(heard.failed.empty());
}

TEST_F(PurchaseTest, ACancelFailsWithFourAndAPurchaseThatCannotStartCallsNothing) {
    StartShop();
    Heard heard;
    store->SetOutcome(kGemsXs, "cancel");
    ASSERT_TRUE(Buy(kGemsXs, heard));
    Seconds(2.0);
    EXPECT_EQ(heard.failed, (std::vector<int>{4}));
    EXPECT_TRUE(heard.rewarded.empty());
    EXPECT_FALSE(IAPManager::IsIAPPurchasedUser()) << "a failure writes no payment record";
    EXPECT_FALSE(Iap().HasPendingRequest());
    // A product the store does not sell: loading, then the notice, and no callback.
    Heard none;
    ASSERT_TRUE(Buy("com.drelk.tiles.unknown", none));
    Seconds(2.0);
    EXPECT_TRUE(none.failed.empty());
    EXPECT_TRUE(none.rewarded.empty());
    EXPECT_FALSE(Iap().HasPendingRequest());
}

TEST_F(PurchaseTest, APaymentOfAProductTheGameDoesNotKnowFailsWithMinusOne) {
    StartShop();
    Iap().ProductDict.erase(kGemsS);
    Heard heard;
    ASSERT_TRUE(Buy(kGemsS, heard));
    Seconds(2.0);
    EXPECT_EQ(heard.failed, (std::vector<int>{-1}));
    EXPECT_EQ(Iap().LedgerSize(), 0u);
    EXPECT_EQ(store->Unconfirmed().size(), 1u) << "kept by the store until a game can grant it";
}

// A payment the game never confirmed comes again at the next start: granted then, once, with no
// caller to tell; once granted and saved it only confirms.
TEST_F(PurchaseTest, AnUnconfirmedPaymentIsGrantedAtTheNextStartOnce) {
    StartShop();
    const int before = Diamonds();
    Heard heard;
    Iap().ProductDict.erase(kGemsXs);  // this run cannot grant it
    ASSERT_TRUE(Buy(kGemsXs, heard));
    Seconds(2.0);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(UserArpManager::Instance().GetCurrentArpValue(ArpType::IAP).ToString(), "0")
        << "no grant, no revenue";
    RestartShop();
    Seconds(0.5);
    EXPECT_EQ(Diamonds(), before + 120);
    EXPECT_TRUE(store->Unconfirmed().empty());
    EXPECT_EQ(heard.rewarded.size(), 0u);
    EXPECT_EQ(UserArpManager::Instance().GetCurrentArpValue(ArpType::IAP).ToString(), "0.99");
    RestartShop();
    Seconds(0.5);
    EXPECT_EQ(Diamonds(), before + 120);
    EXPECT_EQ(Iap().LedgerSize(), 1u);
}

struct CapturingAttribution : Services::Attribution {
    std::vector<Services::AttributionEvent> events;
    void Start(const Services::AttributionConfig&) override {}
    bool IsStarted() const override { return true; }
    void AddGlobalCallbackParameter(const std::string&, const std::string&) override {}
    void RemoveGlobalCallbackParameter(const std::string&) override {}
    void TrackEvent(const Services::AttributionEvent& e) override { events.push_back(e); }
};
struct CapturingRevenue : Services::RevenueAnalytics {
    std::vector<Services::PurchaseRecord> purchases;
    void LogEvent(const std::string&, const nlohmann::json&) override {}
    void LogPurchase(const Services::PurchaseRecord& p) override { purchases.push_back(p); }
};

// After a payment: the pay-finish, payment and reward reports, the revenue to the attribution
// service (its token a setting) and to the revenue collector, the interstitial pause from now on,
// and no reward record left behind once every reward is paid.
TEST_F(PurchaseTest, APaymentReportsItsRevenueAndStartsTheInterstitialPause) {
    auto attribution = std::make_shared<CapturingAttribution>();
    auto revenue = std::make_shared<CapturingRevenue>();
    Services::ServiceLocator::InstallAttribution(attribution);
    Services::ServiceLocator::InstallRevenueAnalytics(revenue);
    Services::ServiceSettings::Set("attribution", "revenueEventToken", "rv7k2q");
    StartShop();
    const DateTime before = ProxyManager::InterAdProxy()->GetSaveData().lastPurchaseTime;
    Heard heard;
    ASSERT_TRUE(Buy(kGemsXs, heard));
    Seconds(2.0);
    ASSERT_EQ(heard.rewarded.size(), 1u);
    const std::string order = store->LastDeliveredOrder();

    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].token, "rv7k2q");
    EXPECT_EQ(attribution->events[0].transactionId, order);
    EXPECT_EQ(attribution->events[0].callbackParameters.at("productId"), kGemsXs);
    ASSERT_TRUE(attribution->events[0].revenue);
    EXPECT_DOUBLE_EQ(*attribution->events[0].revenue, 0.99);
    ASSERT_EQ(revenue->purchases.size(), 1u);
    EXPECT_EQ(revenue->purchases[0].transactionId, order);
    EXPECT_EQ(revenue->purchases[0].itemId, kGemsXs);

    std::map<std::string, int> sent;
    for (const auto& [name, props] : analytics->events) ++sent[name];
    EXPECT_EQ(sent["iap_pay_finish"], 1);
    EXPECT_EQ(sent["store_reward"], 1);
    EXPECT_EQ(sent["store_reward_error"], 0) << "the reward error is a line of the command log, not an event";
    EXPECT_NE(Engine::Preferences::GetString(CommandMessageLog::kKey).find("store_reward, error_path="),
              std::string::npos);
    const DateTime after = ProxyManager::InterAdProxy()->GetSaveData().lastPurchaseTime;
    EXPECT_GT(after.Ticks(), before.Ticks()) << "the interstitial pause starts with the payment";
    Seconds(4.0);
    for (const auto& [name, props] : analytics->events)
        if (name == "store_reward")
            EXPECT_EQ(props.value("reward_status", ""), "success") << "the watch found nothing";

    // The reward watch: a record still held after 3 s is reported as failed and dropped.
    FailedReportStore::AddRecord("purchase_x_1", kGemsXs);
    Iap().TryRecordRewardFail("purchase_x_1", kGemsXs, "order-1");
    Seconds(3.5);
    EXPECT_FALSE(FailedReportStore::HasRecord("purchase_x_1"));
    int failed = 0;
    for (const auto& [name, props] : analytics->events)
        failed += name == "store_reward" && props.value("reward_status", "") == "fail";
    EXPECT_EQ(failed, 1);
    StopShop();
    Services::ServiceLocator::InstallAttribution(nullptr);
    Services::ServiceLocator::InstallRevenueAnalytics(nullptr);
}

// Killed after the store took the payment and before the grant's save: the next start grants it
// with no dialog waiting, and the row's own effect comes with the coins, in the grant's save (a
// background pack's background, the vibe pack's phase); a further kill and start keeps them.
TEST_F(PurchaseTest, APackDeliveredAgainAtAStartGetsWhatItBuysNotOnlyItsCoins) {
    // Eight days since the first start: the vibe offer's phase 1, whose row is 38.
    Settings().SetString(VibeThemeManager::ActiveDaySetting,
                         DateTimeText::ToJson(TimeUtility::GetTodayMidnight().AddSeconds(-8 * 86400)));
    auto managers = [] {
        TileThemeManager::DestroyInstance();
        TileThemeManager::Instance().Init();
        VibeThemeManager::DestroyInstance();
        VibeThemeManager::Instance().Init();
    };
    managers();
    StartShop();
    ASSERT_EQ(VibeThemeManager::Instance().GetId(), 38);
    const int coins = Model().CoinCount;
    for (const char* product : {"com.drelk.tiles.bg_pack_6_left", "com.drelk.tiles.vibe_1"}) {
        Heard heard;
        Iap().ProductDict.erase(product);  // this run cannot grant it: as killed before the grant
        ASSERT_TRUE(Buy(product, heard));
        Seconds(2.0);
    }
    EXPECT_EQ(Model().CoinCount, coins);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        StopShop();
        KillAndRestart();
        LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
        managers();
        StartShop();
        Seconds(0.5);
        EXPECT_EQ(Model().CoinCount, coins + 1500 + 1000) << "each pack's coins, once";
        const TileThemeManager::TileThemeBgData* bg = nullptr;
        for (const auto& r : TileThemeManager::Instance().TileThemeBgDatas)
            if (r.id == 6) bg = &r;
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->tileThemeType, TileThemeType::Seletct) << "the pack's background is bought and worn";
        bool phaseOpen = false;
        for (const auto& r : VibeThemeManager::Instance().vibeThemDatas)
            phaseOpen = phaseOpen || (r.phaseId == 1 && r.state);
        EXPECT_TRUE(phaseOpen) << "the vibe pack's phase is bought";
        EXPECT_TRUE(store->Unconfirmed().empty());
    }
}

// Each booster's money offer sells that booster's own pack; a row that gives something else is
// refused with a log line, so no money buys the wrong thing.
TEST_F(PurchaseTest, EachBoosterSellsItsOwnPackAndAForeignRowIsRefused) {
    StartShop();
    for (int t = 0; t <= 4; ++t) {
        SCOPED_TRACE(t);
        const DRShop* row = BuyBoosterDialog::GetShopDataByBoosterType(static_cast<BoosterType>(t));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Id(), 16 + t);
        EXPECT_EQ(row->Type(), 9);
        EXPECT_EQ(row->Reward(), std::to_string(1001 + t) + ":3");
    }
    StopShop();
    LoadShopText(
        "#|Shop\n#|Id|Name|Title|Price|OriginPrice|PurchaseId|Ios_PurchaseId|Type|LimitCount|Name2|"
        "LeftDiscountString|Name3|RightDiscountString|DiscountStringEntrance|DiscountStringPopup|Reward|"
        "FirstGift|Crystal\n#|int|string|string|double|double|string|string|int|int|string|string|string|"
        "string|string|string|string|int|int\n"
        "remove ads|16|a|a|5.99|5.99|p.noads|i.noads|13|1|||||||2:50|0|0\n"
        "wrong pack|17|a|a|1.99|1.99|p.x|i.x|9|0|||||||1001:3|0|0\n");
    StartShop();
    EXPECT_EQ(BuyBoosterDialog::GetShopDataByBoosterType(BoosterType::Gloves), nullptr);
    EXPECT_EQ(BuyBoosterDialog::GetShopDataByBoosterType(BoosterType::Rollback), nullptr);
    EXPECT_EQ(CountLogs("no money offer"), 2);
}

}  // namespace

namespace {

// Remove-ads is the row of type 13 under shop id 32. Bought, it counts across a kill; a save from a
// build that kept the row under another id (16, later 50) still has it through its granted order,
// while a booster pack bought under id 16 never counts.
TEST_F(PurchaseTest, RemoveAdsBoughtStaysBoughtAndNoBoosterPackCountsAsIt) {
    StartShop();
    const DRShop* row = Shop().GetRemoveAdsRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id(), IAPShopListDataManager::kRemoveAdsId);
    const std::string product = row->PurchaseId();  // the table is read again at each start
    EXPECT_FALSE(Shop().HasBoughtRemoveAds());
    Heard heard;
    ASSERT_TRUE(Buy("com.drelk.tiles.gloves_3", heard));
    Seconds(2.0);
    ASSERT_EQ(heard.rewarded.size(), 1u);
    EXPECT_EQ(Shop().GetPurchaseCount(16), 1);
    EXPECT_FALSE(Shop().HasBoughtRemoveAds()) << "a booster pack under id 16 is not remove-ads";
    ASSERT_TRUE(Buy(product, heard));
    Seconds(2.0);
    EXPECT_TRUE(Shop().HasBoughtRemoveAds());
    KillAndRestartShop();
    EXPECT_TRUE(Shop().HasBoughtRemoveAds()) << "bought in the grant's own save";

    // An older save: the purchase record under the row's old id, the order in the ledger.
    StopShop();
    Engine::Preferences::DeleteKey("SHOP_INFO");
    Settings().SetString(IAPManager::kLedgerSetting,
                         R"({"order-old": {"productId": ")" + product + R"(", "time": 1}})");
    Engine::Preferences::SetString("SHOP_INFO",
                                   R"({"16": {"id": 16, "purchaseCount": 1, "todayPurchaseCount": 0}})");
    Settings().Save();
    Engine::Preferences::Save();
    KillAndRestart();
    LoadShopTable(std::string(DRELK_DATA) + "/tables/Shop.txt");
    StartShop();
    EXPECT_EQ(Shop().GetPurchaseCount(IAPShopListDataManager::kRemoveAdsId), 0);
    EXPECT_TRUE(Shop().HasBoughtRemoveAds());
}

}  // namespace
