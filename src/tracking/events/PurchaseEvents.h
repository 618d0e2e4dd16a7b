#pragma once
// Purchase events (object path) and the purchase marker "store_error_path": 0 from a purchase's
// start, 1 once a launch page has shown since, so a result can tell whether it arrived in the run
// that started its purchase.
#include <cstdint>
#include <optional>
#include <string>

#include "tracking/revenue/Decimal.h"

namespace DrelkGame {

class PurchaseEvents {
  public:
    static constexpr const char* kPurchaseMarker = "store_error_path";

    // payment_status 2 success, 0 cancel, anything else fail.
    static void TrackStorePayment(const std::string& purchaseId, int32_t payment_status, int32_t source_type,
                                  const std::string& local_currency, const Decimal& local_price,
                                  const std::optional<std::string>& purchase_fail,
                                  const std::optional<std::string>& order_id);
    static void TrackStoreReward(const std::string& reward_status, const std::string& purchaseId,
                                 const std::optional<std::string>& order_id = std::nullopt);
};

}  // namespace DrelkGame
