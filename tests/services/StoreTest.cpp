/*
 * Plays purchases, restarts and hand-edited files against a local in-app store and checks which
 * events the game hears. The fixture's Start wires the store's three events into a record and
 * initializes it; the tests then move time with Seconds or Frames, since answers come in a later
 * frame and not inside the call. A restart is a new store object on the same folder, so what it
 * reports about earlier payments has to come from files. Settings that steer outcomes are set
 * before the store starts. The later tests write order and key files themselves and use
 * VerifyReceipt to tell the store's own orders from planted ones.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <nlohmann/json.hpp>

#include "PhoneServiceFixture.h"
#include "services/device/SavedFile.h"
#include "services/store/LocalInAppStore.h"

using namespace Services;
using nlohmann::json;

namespace {

// Events in order of arrival. The handlers hold a reference to this object, so it has to live as
// long as its store can still raise events. A test that plays several starts uses a fresh one for
// each, so counts do not mix.
struct Heard {
    std::vector<StorePurchase> completed;
    std::vector<std::tuple<std::string, PurchaseFailureReason, std::string>> failed;
    std::vector<std::string> deferred;
};

class StoreTest : public PhoneServiceFixture {
  protected:
    // The ids do not decide the outcome, the settings do: gift.cancel completes in the test of
    // hand-written orders. The prices are base amounts that the currency settings may convert.
    const std::vector<ProductDefinition> catalogue = {
        {"gift.small", ProductType::Consumable, 4.99},
        {"gift.cancel", ProductType::Consumable, 1.99},
        {"gift.fail", ProductType::Consumable, 2.99},
        {"vip.month", ProductType::Subscription, 9.99},
    };

    // A store started on the persistent folder, as at a game start.
    std::unique_ptr<LocalInAppStore> Start(Heard& heard, bool expectReady = true) {
        // The handlers go on before Initialize, because payments left from an earlier run are
        // raised soon after the start and a handler added later could miss them.
        auto store = std::make_unique<LocalInAppStore>();
        store->PurchaseCompleted += [&heard](const StorePurchase& p) { heard.completed.push_back(p); };
        store->PurchaseFailed += [&heard](const std::string& id, PurchaseFailureReason r,
                                          const std::string& m) { heard.failed.emplace_back(id, r, m); };
        store->PurchaseDeferred += [&heard](const std::string& id) { heard.deferred.push_back(id); };
        // Empty means the store has not answered, which is different from answering false. With
        // expectReady false the check therefore still demands an answer. The callback writes to
        // this local, so the answer has to come within the half second below.
        std::optional<bool> ready;
        store->Initialize(catalogue, [&ready](bool ok, const std::string&) { ready = ok; });
        Seconds(0.5);
        EXPECT_EQ(ready, std::optional<bool>(expectReady));
        return store;
    }
};

TEST_F(StoreTest, CancelFailAndCompleteEachAnswerOnceInALaterFrame) {
    // An outcome is either a bare word or an object that also carries a reason and a message. The
    // reason's text has to match the enum name, and the message reaches the game word for word.
    ServiceSettings::Set(
        "store", "outcomes",
        {{"gift.cancel", "cancel"},
         {"gift.fail", {{"outcome", "fail"}, {"reason", "PaymentDeclined"}, {"message", "card declined"}}}});
    Heard heard;
    auto store = Start(heard);

    store->Purchase("gift.cancel");
    EXPECT_TRUE(heard.failed.empty()) << "answers never arrive inside the call";
    EXPECT_FALSE(store->CanPurchase("gift.small")) << "one purchase at a time";
    Seconds(1);
    ASSERT_EQ(heard.failed.size(), 1u);
    EXPECT_EQ(std::get<1>(heard.failed[0]), PurchaseFailureReason::UserCancelled);
    // The raw number is checked as well as the name: reordering the enum would pass the line above
    // and fail here.
    EXPECT_EQ(static_cast<int>(std::get<1>(heard.failed[0])), 4) << "the game reads 4 as the player's cancel";

    store->Purchase("gift.fail");
    Seconds(1);
    ASSERT_EQ(heard.failed.size(), 2u);
    EXPECT_EQ(heard.failed[1],
              std::make_tuple(std::string("gift.fail"), PurchaseFailureReason::PaymentDeclined,
                              std::string("card declined")));

    store->Purchase("gift.small");
    Seconds(1);
    ASSERT_EQ(heard.completed.size(), 1u);
    const StorePurchase& p = heard.completed[0];
    EXPECT_EQ(p.productId, "gift.small");
    EXPECT_FALSE(p.orderId.empty());
    EXPECT_DOUBLE_EQ(p.localPrice, 4.99);
    EXPECT_EQ(p.localCurrency, "USD");
    EXPECT_FALSE(p.restored);

    // The payment is still unconfirmed here, so the extra two seconds show that a running store
    // does not repeat it; only a new start does.
    Seconds(2);
    EXPECT_EQ(heard.completed.size(), 1u) << "a payment completes exactly once";
    EXPECT_EQ(heard.failed.size(), 2u);
    EXPECT_TRUE(heard.deferred.empty());
}

TEST_F(StoreTest, UnconfirmedPaymentIsDeliveredAgainAtEveryStartUntilConfirmed) {
    std::string order;
    {
        Heard heard;
        auto store = Start(heard);
        bool onDiskWhenHeard = false;
        // Runs in addition to the handler from Start. The order id has to be in the file by the
        // time the event is raised, so the store must save first and tell the game second. The
        // flag starts false, so a handler that never ran fails the test too.
        store->PurchaseCompleted += [&](const StorePurchase& p) {
            // A kill right now must not lose the payment.
            std::string text;
            onDiskWhenHeard =
                SavedFile::Read(store->FilePath(), text) && text.find(p.orderId) != std::string::npos;
        };
        store->Purchase("gift.small");
        Seconds(1);
        ASSERT_EQ(heard.completed.size(), 1u);
        order = heard.completed[0].orderId;
        EXPECT_TRUE(onDiskWhenHeard);
    }  // the game is killed before it confirms

    // Start 0 hears the order and leaves it open, start 1 hears it again and confirms it, and the
    // start after the loop hears nothing. The order id has to stay the same throughout, as the
    // game has nothing else to recognise a repeated payment by.
    for (int start = 0; start < 2; ++start) {
        Heard heard;
        auto store = Start(heard);
        Seconds(1);
        ASSERT_EQ(heard.completed.size(), 1u) << "start " << start;
        EXPECT_EQ(heard.completed[0].orderId, order);
        EXPECT_EQ(heard.completed[0].productId, "gift.small");
        EXPECT_TRUE(store->VerifyReceipt(heard.completed[0])) << "signed when paid, so it checks out later";
        if (start == 1) store->ConfirmPurchase(order);
    }

    Heard heard;
    auto store = Start(heard);
    Seconds(1);
    EXPECT_TRUE(heard.completed.empty()) << "a confirmed payment is not delivered again";
    // Silence alone could mean a late delivery; the empty list shows that the record itself is
    // gone.
    EXPECT_TRUE(store->Unconfirmed().empty());
}

TEST_F(StoreTest, PurchasesThatCannotStartFailWithTheirReason) {
    Heard early;
    // Built without Start, which would initialize it. Purchase on such a store still answers
    // through the failure event, one frame later, instead of staying silent.
    LocalInAppStore notStarted;
    notStarted.PurchaseFailed += [&](const std::string& id, PurchaseFailureReason r, const std::string& m) {
        early.failed.emplace_back(id, r, m);
    };
    notStarted.Purchase("gift.small");
    Frames(1);
    ASSERT_EQ(early.failed.size(), 1u);
    EXPECT_EQ(std::get<1>(early.failed[0]), PurchaseFailureReason::StoreUnavailable);

    ServiceSettings::Set("store", "unavailable", json::array({"gift.fail"}));
    Heard heard;
    auto store = Start(heard);
    struct Case {
        std::string product;
        PurchaseFailureReason reason;
    };
    // The first id is missing from the catalogue, the second is in it but listed as unavailable.
    // Both give the same reason, and CanPurchase has to agree with what Purchase then does.
    for (const Case& c : {Case{"no.such.product", PurchaseFailureReason::ProductUnavailable},
                          Case{"gift.fail", PurchaseFailureReason::ProductUnavailable}}) {
        // One store serves both cases, so the list is emptied to keep the expected count at one.
        heard.failed.clear();
        EXPECT_FALSE(store->CanPurchase(c.product));
        store->Purchase(c.product);
        Frames(1);
        ASSERT_EQ(heard.failed.size(), 1u) << c.product;
        EXPECT_EQ(std::get<1>(heard.failed[0]), c.reason) << c.product;
    }

    heard.failed.clear();
    store->Purchase("gift.small");
    // Asked before the first purchase has been answered. The refusal belongs to this second call
    // only: one failure and one completion are expected.
    store->Purchase("gift.cancel");
    Seconds(1);
    ASSERT_EQ(heard.failed.size(), 1u);
    EXPECT_EQ(std::get<1>(heard.failed[0]), PurchaseFailureReason::AnotherPurchaseInProgress);
    EXPECT_EQ(heard.completed.size(), 1u) << "the first purchase goes on";
}

TEST_F(StoreTest, StoreThatDoesNotStartSellsNothing) {
    ServiceSettings::Set("store", "initialize", "fail");
    Heard heard;
    // The failed start is reported as false, and products from the catalogue passed to Initialize
    // cannot be looked up afterwards.
    auto store = Start(heard, false);
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_FALSE(store->CanPurchase("gift.small"));
    EXPECT_FALSE(store->FindProduct("gift.small").has_value());
}

TEST_F(StoreTest, LocalPricesComeFromTheStoreCurrency) {
    // These settings shape both the amount and its text: 4.99 * 1.1 = 5.489, rounded to 5.49, then
    // written with a comma and the symbol behind it as "5,49 €".
    ServiceSettings::Set(
        "store", "currency",
        {{"code", "EUR"}, {"symbol", "€"}, {"rate", 1.1}, {"symbolAfter", true}, {"decimalComma", true}});
    // An explicit price wins over the rate. Converted, 9.99 would give 10.99; instead 11.0 and its
    // text are used as given, while the currency code still comes from the currency setting.
    ServiceSettings::Set("store", "prices", {{"vip.month", {{"amount", 11.0}, {"text", "11 € / month"}}}});
    Heard heard;
    auto store = Start(heard);

    auto gift = store->FindProduct("gift.small");
    // Stops the test here when the product is missing, since the lines below dereference the
    // optional.
    ASSERT_TRUE(gift);
    EXPECT_TRUE(gift->price.known);
    EXPECT_DOUBLE_EQ(gift->price.amount, 5.49);  // 4.99 * 1.1 = 5.489
    EXPECT_EQ(gift->price.text, "5,49 €");
    EXPECT_EQ(gift->price.currencyCode, "EUR");

    auto vip = store->FindProduct("vip.month");
    ASSERT_TRUE(vip);
    EXPECT_DOUBLE_EQ(vip->price.amount, 11.0);
    EXPECT_EQ(vip->price.text, "11 € / month");
    EXPECT_EQ(vip->price.currencyCode, "EUR");
    EXPECT_EQ(vip->definition.type, ProductType::Subscription);

    std::optional<bool> added;
    // A price of 0 with no entry in the settings means the price is not known. The product is
    // still added, but with an empty text rather than a zero amount in euros.
    store->AddProducts({{"offer.no.price", ProductType::Consumable, 0}},
                       [&](bool ok, const std::string&) { added = ok; });
    Frames(1);
    EXPECT_EQ(added, std::optional<bool>(true));
    auto offer = store->FindProduct("offer.no.price");
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->price.known) << "without a price the game shows its own dollar text";
    EXPECT_TRUE(offer->price.text.empty());
}

TEST_F(StoreTest, PendingPaymentCompletesAtTheNextStart) {
    ServiceSettings::Set("store", "outcomes", {{"gift.small", "pending"}});
    {
        Heard heard;
        auto store = Start(heard);
        store->Purchase("gift.small");
        Seconds(1);
        EXPECT_EQ(heard.deferred, std::vector<std::string>{"gift.small"});
        EXPECT_TRUE(heard.completed.empty());
        EXPECT_TRUE(store->CanPurchase("gift.small")) << "a waiting payment does not block the store";
    }
    Heard heard;
    // The outcome setting still says pending, and nobody calls Purchase again. The completion
    // comes from the deferred order on disk, which the start settles and takes off the list.
    auto store = Start(heard);
    Seconds(1);
    ASSERT_EQ(heard.completed.size(), 1u);
    EXPECT_EQ(heard.completed[0].productId, "gift.small");
    EXPECT_TRUE(store->DeferredOrders().empty());
}

TEST_F(StoreTest, ActiveSubscriptionIsRestoredAndNotSoldTwice) {
    Heard heard;
    auto store = Start(heard);
    store->Purchase("vip.month");
    Seconds(1);
    ASSERT_EQ(heard.completed.size(), 1u);
    const std::string order = heard.completed[0].orderId;
    // Confirming ends the delivery at each start but not the ownership, so the subscription stays
    // unavailable for sale until it expires.
    store->ConfirmPurchase(order);

    EXPECT_FALSE(store->CanPurchase("vip.month"));
    store->Purchase("vip.month");
    Seconds(1);
    ASSERT_EQ(heard.failed.size(), 1u);
    EXPECT_EQ(std::get<1>(heard.failed[0]), PurchaseFailureReason::AlreadyOwned);

    // After a reinstall-like start the player asks to restore.
    Heard again;
    auto restarted = Start(again);
    Seconds(1);
    EXPECT_TRUE(again.completed.empty()) << "confirmed, so not delivered at start";
    std::optional<bool> restored;
    // A restored purchase arrives through the same event as a new one. The restored flag tells
    // them apart, and the original order id shows that nothing new was paid.
    restarted->Restore([&](bool ok, const std::string&) { restored = ok; });
    Seconds(1);
    EXPECT_EQ(restored, std::optional<bool>(true));
    ASSERT_EQ(again.completed.size(), 1u);
    EXPECT_TRUE(again.completed[0].restored);
    EXPECT_EQ(again.completed[0].orderId, order);

    // Past the subscription's days nothing is restored.
    clock->Advance(31 * 86400.0);
    // Emptied so that the check below sees only the second restore. By now 31 * 86400 = 2678400
    // seconds have passed, so the month is over and the product can be bought again. Restore also
    // takes a null callback.
    again.completed.clear();
    restarted->Restore(nullptr);
    Seconds(1);
    EXPECT_TRUE(again.completed.empty());
    EXPECT_TRUE(restarted->CanPurchase("vip.month"));
}

TEST_F(StoreTest, UnreadablePurchaseFileIsKeptAsideAndTheStoreStillSells) {
    // This store is never initialized; it only supplies the path, so nothing reads the file before
    // it is damaged.
    const std::string path = LocalInAppStore().FilePath();
    // The JSON stops in the middle of a record. The stream is a temporary, so the text is flushed
    // and the file closed at the end of this statement, before the store opens it.
    std::ofstream(path) << "{\"unconfirmed\": [ {\"productId\": \"gift.small\"";
    Heard heard;
    auto store = Start(heard);
    EXPECT_GE(Logged("purchases.json", Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));

    // A readable file with one bad record keeps the good one.
    store.reset();
    // The second record lacks a product and has a number as its order id, so it alone is dropped.
    // A-1 has no receipt and is still handed over: delivery does not depend on the receipt, and
    // judging it is left to VerifyReceipt.
    std::ofstream(path, std::ios::trunc)
        << R"({"version":1,"unconfirmed":[{"productId":"gift.small","orderId":"A-1"},{"orderId":7}]})";
    Heard second;
    store = Start(second);
    Seconds(1);
    ASSERT_EQ(second.completed.size(), 1u);
    EXPECT_EQ(second.completed[0].orderId, "A-1");
    store->Purchase("gift.small");
    Seconds(1);
    // One order from the file and one bought just now.
    EXPECT_EQ(second.completed.size(), 2u);
}

}  // namespace

// Orders written into the store's file by hand: a new unconfirmed order, a real order turned into
// another product, a waiting payment and a subscription nobody bought. Each is handed over with a
// receipt that does not check out (the game refuses it); the real payment beside them still does.
TEST_F(StoreTest, OrdersWrittenIntoTheFileByHandDoNotCheckOut) {
    // Makes gift.cancel a real payment, so the file holds two signed orders: index 0 is gift.small
    // and index 1 is gift.cancel. The edits below rely on that order.
    ServiceSettings::Set("store", "outcomes", {{"gift.cancel", "complete"}});
    std::string real;
    {
        Heard heard;
        auto store = Start(heard);
        store->Purchase("gift.small");
        Seconds(1);
        ASSERT_EQ(heard.completed.size(), 1u);
        real = heard.completed[0].orderId;
        store->Purchase("gift.cancel");
        Seconds(1);
        ASSERT_EQ(heard.completed.size(), 2u);
    }  // killed before confirming either
    const std::string path = LocalInAppStore().FilePath();
    std::string text;
    ASSERT_TRUE(SavedFile::Read(path, text));
    json root = json::parse(text);
    root["unconfirmed"][1]["productId"] = "vip.month";  // the cheap order renamed
    // The receipt is copied along with the record, but the order id is part of the signed text, so
    // the new id no longer matches it.
    json hand = root["unconfirmed"][0];
    hand["orderId"] = "HAND-1";
    root["unconfirmed"].push_back(hand);  // a copy of a real receipt under a new order id
    // Shaped like a pending payment, which the next start would complete.
    root["deferred"].push_back({{"productId", "gift.small"}, {"orderId", "HAND-2"}, {"since", 1}});
    // The expiry lies far ahead, so the entry counts as active and Restore hands it over.
    root["subscriptions"].push_back(
        {{"productId", "vip.month"}, {"orderId", "HAND-3"}, {"purchased", 1}, {"expires", 4102444800}});
    std::ofstream(path, std::ios::trunc) << root.dump();

    Heard heard;
    auto store = Start(heard);
    Seconds(1);
    store->Restore(nullptr);
    Seconds(1);
    // Five ids are expected: the real order, the renamed one and HAND-1 to HAND-3. The size is
    // checked before the lookup of the real order, because operator[] would add a missing id and
    // change the count.
    std::map<std::string, bool> checks;
    for (const StorePurchase& p : heard.completed) checks[p.orderId] = store->VerifyReceipt(p);
    EXPECT_EQ(checks.size(), 5u);
    EXPECT_TRUE(checks[real]);
    for (const auto& [order, ok] : checks)
        if (order != real) EXPECT_FALSE(ok) << order;
    // The store's own folder, beside the save and the owner's alone; no key in the save folder.
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::path(store->KeyPath()).parent_path(), fs::path(dir.string() + ".store"));
    // The mask leaves only the nine read, write and execute bits. The key file must be 0600 and
    // its folder 0700.
    EXPECT_EQ(fs::status(store->KeyPath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir.string() + ".store").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(SavedFile::PathInPersistent("store_key")));

    // Refused once, then set aside: the next start hands over only the real payment.
    store.reset();
    // The real order comes again because it was never confirmed, which also shows that setting the
    // others aside does not take it with them.
    Heard next;
    store = Start(next);
    Seconds(1);
    ASSERT_EQ(next.completed.size(), 1u);
    EXPECT_EQ(next.completed[0].orderId, real);
}

namespace {
// A receipt as the stand-in signs one, with a key of the test's choosing.
std::string SignedWith(const std::string& key, const StorePurchase& p) {
    char price[64];
    // The signature covers text, so the number's format matters: 4.99 has to become "4.990000"
    // here exactly as in the store.
    std::snprintf(price, sizeof price, "%.6f", p.localPrice);
    // For OLD-1 below the text is gift.small, OLD-1, 4.990000, USD, 1700000000 and a final n, one
    // per line with no newline at the end. Any change to the order or the separators gives another
    // signature.
    const std::string text = p.productId + "\n" + p.orderId + "\n" + price + "\n" + p.localCurrency + "\n" +
                             std::to_string(p.purchaseTimeUtcSeconds) + "\nn";
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &len);
    std::string hex;
    // High half of the byte first, so 0xa7 becomes "a7". SHA-256 gives 32 bytes and thus 64
    // characters. The array is unsigned, which keeps both indexes within 0 to 15.
    for (unsigned i = 0; i < len; ++i)
        hex += "0123456789abcdef"[mac[i] >> 4], hex += "0123456789abcdef"[mac[i] & 15];
    return hex;
}

// With an empty receipt the order is signed with the given key; any other text is stored as it is,
// which lets a test plant a receipt that does not match. The signed fields and the stored ones
// come from the same object, so they cannot drift apart.
json LegacyOrder(const std::string& key, const std::string& orderId, const std::string& receipt = "") {
    StorePurchase p;
    p.productId = "gift.small";
    p.orderId = orderId;
    p.localPrice = 4.99;
    p.localCurrency = "USD";
    p.purchaseTimeUtcSeconds = 1700000000;
    return {{"productId", p.productId},
            {"orderId", p.orderId},
            {"localPrice", p.localPrice},
            {"localCurrency", p.localCurrency},
            {"purchaseTime", p.purchaseTimeUtcSeconds},
            {"receipt", receipt.empty() ? SignedWith(key, p) : receipt}};
}
}  // namespace

// A payment taken but not granted before a kill, and then the key gone (removed, or never written
// at the first start, or damaged): the store's own order is granted at the next start, once.
TEST_F(StoreTest, AnOpenOrderOutlivesItsKey) {
    for (const char* lost : {"removed", "damaged"}) {
        SCOPED_TRACE(lost);
        std::string order, keyPath;
        {
            Heard heard;
            auto store = Start(heard);
            store->Purchase("gift.small");
            Seconds(1);
            ASSERT_EQ(heard.completed.size(), 1u);
            order = heard.completed[0].orderId;
            keyPath = store->KeyPath();
        }  // killed before the grant
        // Removed leaves no file at all; damaged leaves one whose content cannot serve as a key.
        if (std::string(lost) == "removed")
            std::filesystem::remove(keyPath);
        else
            std::ofstream(keyPath, std::ios::trunc) << "not a key";
        // Start 0 meets the lost key. Start 1 checks that what start 0 left on disk still
        // verifies, so the recovery has to last beyond one run.
        for (int start = 0; start < 2; ++start) {
            Heard heard;
            auto store = Start(heard);
            Seconds(1);
            ASSERT_EQ(heard.completed.size(), 1u) << "start " << start;
            EXPECT_EQ(heard.completed[0].orderId, order);
            EXPECT_TRUE(store->VerifyReceipt(heard.completed[0])) << "start " << start;
        }
        Heard heard;
        auto store = Start(heard);
        Seconds(1);
        ASSERT_EQ(heard.completed.size(), 1u);
        // Also needed by the loop: an order left open in the first round would be delivered in the
        // second and break its count of one.
        store->ConfirmPurchase(order);
    }
}

// A save of an earlier version kept the key and the orders in the save folder. The first start
// moves the orders that check out with that key (signed again) and sets the rest aside; the old
// key goes. An order planted there later, signed with a key planted beside it, is never heard of.
TEST_F(StoreTest, OrdersInTheSaveFolderMoveOnceAndAKeyPlantedThereSignsNothing) {
    const std::string key(32, 'k');
    std::string hex;
    // The key file holds hex: 'k' is 0x6b, so the text is "6b" 32 times. The loop variable is
    // unsigned so that the shift cannot give a negative index.
    for (unsigned char c : key) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
    const std::string legacyKey = SavedFile::PathInPersistent("store_key");
    const std::string legacyFile = SavedFile::PathInPersistent("store_purchases.json");
    std::ofstream(legacyKey) << hex;
    // OLD-1 is signed with the key above. HAND-1 has a receipt of the right length but the wrong
    // value, so it is the content that decides and not the shape.
    json root = {
        {"version", 2},
        {"unconfirmed", {LegacyOrder(key, "OLD-1"), LegacyOrder(key, "HAND-1", std::string(64, '0'))}}};
    std::ofstream(legacyFile) << root.dump();
    {
        Heard heard;
        auto store = Start(heard);
        Seconds(1);
        ASSERT_EQ(heard.completed.size(), 1u);
        EXPECT_EQ(heard.completed[0].orderId, "OLD-1");
        EXPECT_TRUE(store->VerifyReceipt(heard.completed[0]));
        // Without this the next start would deliver OLD-1 again, and the empty list expected at
        // the end would not hold.
        store->ConfirmPurchase("OLD-1");
    }
    EXPECT_FALSE(std::filesystem::exists(legacyKey));
    EXPECT_FALSE(std::filesystem::exists(legacyFile));

    // The same key and file names that were accepted the first time, and HAND-2 is correctly
    // signed. It is still not heard, so a matching receipt is not enough once the move has been
    // done.
    std::ofstream(legacyKey) << hex;
    std::ofstream(legacyFile) << json({{"version", 2}, {"unconfirmed", {LegacyOrder(key, "HAND-2")}}}).dump();
    Heard heard;
    auto store = Start(heard);
    Seconds(1);
    EXPECT_TRUE(heard.completed.empty());
    EXPECT_FALSE(std::filesystem::exists(legacyKey)) << "a key in the save folder does not stay";
}
