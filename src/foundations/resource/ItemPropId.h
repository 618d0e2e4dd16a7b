#pragma once
#include <cstdint>

namespace DrelkGame {

// Item ids of an older prop scheme; nothing reads them, and they are not Constant::Item's ids.
class ItemPropId {
  public:
    static constexpr int32_t Coin = 1;
    static constexpr int32_t Diamond = 2;
    static constexpr int32_t Ring = 3;
    static constexpr int32_t LargeRing = 4;
    static constexpr int32_t SkipProp = 5;
    static constexpr int32_t Shake = 6;
    static constexpr int32_t Wall = 7;
    static constexpr int32_t PusherCoin = 8;
    static constexpr int32_t Dice = 9;
};

}  // namespace DrelkGame
