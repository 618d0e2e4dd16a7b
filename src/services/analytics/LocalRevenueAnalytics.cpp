/*
 * Checks an event or purchase and appends it as one JSON line; there is no start call and no queue
 * here, so each accepted call goes to the file object directly through Record.
 */
#include "services/analytics/LocalRevenueAnalytics.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/Secrets.h"
#include "services/core/SectionSettings.h"

namespace Services {

LocalRevenueAnalytics::LocalRevenueAnalytics() : m_File(kFileName) {}

void LocalRevenueAnalytics::LogEvent(const std::string& eventName, const nlohmann::json& parameters) {
    if (eventName.empty()) {
        Engine::Log::Warning("revenue analytics: an event without a name is dropped");
        return;
    }
    // Parameters that are not an object, such as null or an array, are replaced by an empty one,
    // so the event itself is still recorded.
    Record("event", eventName, parameters.is_object() ? parameters : nlohmann::json::object());
}

void LocalRevenueAnalytics::LogPurchase(const PurchaseRecord& purchase) {
    // JSON has no form for NaN or infinity, so such a value would be lost in the line. Zero and
    // negative values pass.
    if (purchase.currency.empty() || !std::isfinite(purchase.value)) {
        Engine::Log::Warning(Engine::Str("revenue analytics: purchase ", purchase.itemId,
                                         " without a currency or value is dropped"));
        return;
    }
    Record("purchase", "purchase",
           {{"transaction_id", purchase.transactionId},
            {"currency", purchase.currency},
            {"value", purchase.value},
            {"item_id", purchase.itemId}});
}

void LocalRevenueAnalytics::Record(const std::string& type, const std::string& eventName,
                                   nlohmann::json parameters) {
    SectionSettings s("analytics");
    if (!s.Flag("enabled", true)) return;
    // Masking works on this function's own copy, so the caller's parameters stay unchanged.
    Secrets::MaskProperties(parameters);
    // The bound is at least 4096 bytes: a setting of -1 gives 4096 and not a huge unsigned number.
    m_File.SetMaxBytes(static_cast<size_t>(std::max<int64_t>(4096, s.Integer("maxFileBytes", 1024 * 1024))));
    m_File.Append({{"type", type},
                   {"event", eventName},
                   {"properties", std::move(parameters)},
                   {"time", Engine::WallClock::UtcNowMillis()}});
}

}  // namespace Services
