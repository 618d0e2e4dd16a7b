/*
 * Reports the outcome of store payments and rewards. Both methods look up the shop row through the
 * callback in TrackerGameState and add product fields only when a row is found, so an unknown
 * purchase id still produces an event. TrackStorePayment also sends the stored purchase marker as
 * error_path and writes its result to the command message log.
 */
#include "tracking/events/PurchaseEvents.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/io/CommandMessageLog.h"
#include "tracking/EventTrackerCore.h"
#include "tracking/TrackerGameState.h"

namespace DrelkGame {

namespace {

// Gives no row both when the lookup is not registered yet and when it finds nothing, so callers
// need a single test.
std::optional<TrackedShopRow> ShopRow(const std::string& purchaseId) {
    auto& lookup = TrackerGameState::Get().shopRowByPurchaseId;
    return lookup ? lookup(purchaseId) : std::nullopt;
}

// Turns an absent text into a default TrackValue, so TrackStorePayment sets the key either way.
// TrackStoreReward skips order_id instead when there is none.
TrackValue Text(const std::optional<std::string>& text) {
    return text ? TrackValue(*text) : TrackValue();
}

constexpr int32_t kVipShopType = 7;

}  // namespace

void PurchaseEvents::TrackStorePayment(const std::string& purchaseId, int32_t payment_status,
                                       int32_t source_type, const std::string& local_currency,
                                       const Decimal& local_price,
                                       const std::optional<std::string>& purchase_fail,
                                       const std::optional<std::string>& order_id) {
    // Read once into a local so that the event and the log line below carry the same marker. It
    // counts as 0 when nothing is stored.
    const int marker = Engine::Preferences::GetInt(kPurchaseMarker, 0);
    TrackObjectMap p{{"purchase_id", purchaseId}};
    std::optional<TrackedShopRow> row = ShopRow(purchaseId);
    if (row) {
        // num_int holds the row's price, a double, not a count of items.
        p.Set("num_int", row->price);
        p.Set("type", row->shopType == kVipShopType ? "vip" : "other");
        p.Set("product_ID", std::to_string(row->id));
    }
    p.Set("payment_status", payment_status == 2 ? "success" : payment_status == 0 ? "cancel" : "fail");
    p.Set("source_type", std::to_string(source_type));
    p.Set("local_currency", local_currency);
    p.Set("local_price_int", local_price);
    p.Set("purchase_fail", Text(purchase_fail));
    p.Set("order_id", Text(order_id));
    p.Set("error_path", std::to_string(marker));
    EventTrackerCore::Track("store_payment", std::move(p));
    if (row)
        Engine::Log::Info(
            Engine::Str("store_payment = product_ID: ", row->id, "  payment_status: ", payment_status));
    // This line keeps the raw payment_status number, not the word sent in the event, and shows an
    // absent order id as empty text. It is written even without a shop row, unlike the engine log
    // line above.
    CommandMessageLog::AppendMessage(Engine::Str("store_payment, error_path=", marker, ", order_id=",
                                                 order_id.value_or(""), ", payment_status=", payment_status));
}

void PurchaseEvents::TrackStoreReward(const std::string& reward_status, const std::string& purchaseId,
                                      const std::optional<std::string>& order_id) {
    TrackObjectMap p{{"reward_status", reward_status}};
    if (order_id) p.Set("order_id", *order_id);
    if (std::optional<TrackedShopRow> row = ShopRow(purchaseId)) {
        p.Set("type", row->shopType == kVipShopType ? "vip" : "other");
        p.Set("product_ID", std::to_string(row->id));
    }
    // Only the exact text "fail" adds the purchase id, which names the purchase even when no shop
    // row gave a product_ID.
    if (reward_status == "fail") p.Set("fail_purchase_id", purchaseId);
    EventTrackerCore::Track("store_reward", std::move(p));
}

}  // namespace DrelkGame
