#pragma once
// The streak win's saved record, written whole as compact JSON with every key in this order.
#include <cstdint>
#include <optional>
#include <string>

namespace DrelkGame {

class StreakWinState {
  public:
    // design names
    int32_t retryCount = 0;
    int32_t maxWinCount = 0;
    int32_t curWinCount = 0;
    int32_t rewardedWinCount = 0;
    int32_t lastShownWinCount = 0;
    int32_t lastWinCount = 0;
    int64_t endTime = 0;

    std::string ToJson() const;
    // None when the text is not such a record (a missing key keeps its default).
    static std::optional<StreakWinState> FromJson(const std::string& text);
};

}  // namespace DrelkGame
