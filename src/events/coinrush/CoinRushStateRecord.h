#pragma once
// The coin rush's saved record, written whole as compact JSON with every key in this order.
#include <cstdint>
#include <optional>
#include <string>

namespace DrelkGame {

class CoinRushStateRecord {
  public:
    // design names
    bool hasStart = false;
    int32_t level = 0;
    int64_t openTime = 0;
    int32_t todayRewardCount = 0;
    int32_t curPlayerNum = 0;
    int64_t lastRewardTime = 0;
    int32_t lastPlayerNum = 0;

    std::string ToJson() const;
    // None when the text is not such a record (a missing key keeps its default).
    static std::optional<CoinRushStateRecord> FromJson(const std::string& text);
};

}  // namespace DrelkGame
