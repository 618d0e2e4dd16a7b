#include <gtest/gtest.h>

#include <optional>

#include "ShopFixture.h"
#include "engine/io/Preferences.h"
#include "shell/constant/Constant.h"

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
    RestartShop();
    Seconds(0.5);
    EXPECT_EQ(Diamonds(), before + 120);
    EXPECT_TRUE(store->Unconfirmed().empty());
    EXPECT_EQ(heard.rewarded.size(), 0u);
    RestartShop();
    Seconds(0.5);
    EXPECT_EQ(Diamonds(), before + 120);
    EXPECT_EQ(Iap().LedgerSize(), 1u);
}

}  // namespace
