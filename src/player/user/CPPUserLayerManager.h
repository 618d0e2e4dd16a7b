#pragma once
// The switches of the player-layer pricing scheme (boosters for diamonds, exchanging booster
// combinations, extra booster bars) and its per-day exchange counter. Every switch is off in this
// game.
#include <cstdint>
#include <map>

#include "foundations/singleton/Singleton.h"
#include "player/item/BoosterType.h"

namespace DrelkGame {

class CPPUserLayerManager : public Singleton<CPPUserLayerManager> {
  public:
    // Setting store keys: exchanges today (int), and the server time of the counter's last change.
    static constexpr const char* kCombinationExchangeNum = "kCombinationExchangeNum";
    static constexpr const char* kUseCombinationTiemStamp = "kUseCombinationTiemStamp";  // design name
    static constexpr int32_t BombCombinationPrice = 1500;
    static constexpr int32_t CombinationExchangeMaxTimes = 999999999;

    // Never filled or read.
    std::map<BoosterType, int32_t> m_PriceMap;

    bool DiamondExchange() const { return false; }
    bool HasMultiBottomBooster() const { return false; }
    bool HasBottomBooster() const { return false; }
    bool HasBoardBooster() const { return false; }

    // Exchanges done today by the server's day; the count starts again on a new server day. Before
    // the server clock is known the count never resets and writes keep the old stamp.
    int CombinationExchangeNum();
    void SetCombinationExchangeNum(int value);
};

}  // namespace DrelkGame
