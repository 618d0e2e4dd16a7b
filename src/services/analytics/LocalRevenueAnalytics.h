#pragma once
// The revenue collector on the device: one JSON line per event or purchase in
// <persistent>/services/analytics-revenue.jsonl, secret-looking parameters masked.
// "analytics" section: enabled, maxFileBytes (shared with the other collector).
#include "services/analytics/RevenueAnalytics.h"
#include "services/core/JsonLineFile.h"

namespace Services {

class LocalRevenueAnalytics final : public RevenueAnalytics {
  public:
    static constexpr const char* kFileName = "analytics-revenue.jsonl";

    LocalRevenueAnalytics();
    void LogEvent(const std::string& eventName,
                  const nlohmann::json& parameters = nlohmann::json::object()) override;
    void LogPurchase(const PurchaseRecord& purchase) override;

    std::string FilePath() const { return m_File.Path(); }

  private:
    void Record(const std::string& type, const std::string& eventName, nlohmann::json parameters);
    JsonLineFile m_File;
};

}  // namespace Services
