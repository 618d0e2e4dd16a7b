#pragma once
// When the lives pack (shop id 30) was last bought, kept in the preference "SHOP_LIVES_INFO" as the
// decimal tick count of the local clock. The shop writes it on a purchase; the get-life dialog
// offers the pack only while none was bought today.
#include <cstdint>
#include <string>

#include "engine/io/Preferences.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {

class LivesPurchaseRecord {
  public:
    static constexpr const char* kKey = "SHOP_LIVES_INFO";
    static constexpr int32_t kLivesPackShopId = 30;

    static void RecordPurchase() {
        Engine::Preferences::SetString(kKey, std::to_string(DateTime::Now().Ticks()));
    }
    // False with no record or one that does not read (which offers the pack: nothing is lost).
    static bool HasBoughtLivesToday() {
        const std::string text = Engine::Preferences::GetString(kKey, "");
        int64_t ticks = 0;
        try {
            size_t used = 0;
            ticks = std::stoll(text, &used);
            if (used != text.size()) return false;
        } catch (...) {
            return false;
        }
        const DateTime last(ticks), now = DateTime::Now();
        return last.Year() == now.Year() && last.Month() == now.Month() && last.Day() == now.Day();
    }
};

}  // namespace DrelkGame
