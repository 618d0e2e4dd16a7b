#pragma once
// The piggy bank's saved record, written whole as compact JSON under "VelmoraBlastPiggyBankData"
// in the key-value preferences, keys in field order. Times are local wall seconds (64-bit).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace DrelkGame {

class PiggyBankData {
  public:
    int32_t commonShopId = 0;
    int32_t highLevelShopId = 0;
    int32_t diamondCap = 0;
    int32_t coinCap = 0;
    int32_t coinNum = 0;
    int32_t diamondNum = 0;
    int32_t diamondPerWin = 0;
    int32_t coinPerWin = 0;
    // End of the cycle on the piggy-bank clock; -1 until the bank is full.
    int64_t endTime = -1;
    bool isFull = false;
    bool highLevelBought = false;
    bool commonBought = false;
    bool lastBuyTipsShown = false;

    // Throws on a field of the wrong type (the manager then keeps the text aside).
    static PiggyBankData FromJson(const nlohmann::json& j);
    // Compact JSON text, keys in field order.
    std::string ToText() const;
};

}  // namespace DrelkGame
