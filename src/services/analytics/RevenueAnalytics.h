#pragma once
// The second analytics collector: revenue as it happens, as plain named events (an ad impression
// with its value) and as its standard purchase event.
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

struct PurchaseRecord {
    std::string transactionId;
    std::string currency;  // ISO 4217, "USD"
    double value = 0;
    std::string itemId;
};

class RevenueAnalytics {
  public:
    virtual ~RevenueAnalytics() = default;
    virtual void LogEvent(const std::string& eventName,
                          const nlohmann::json& parameters = nlohmann::json::object()) = 0;
    virtual void LogPurchase(const PurchaseRecord& purchase) = 0;
};

}  // namespace Services
