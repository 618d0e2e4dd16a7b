#pragma once
// Currency gains and spends (object path).
#include <cstdint>
#include <string>

namespace DrelkGame {

class EconomyEvents {
  public:
    // gain_type and level_type are not sent.
    static void TrackCoinGain(const std::string& source_type, int32_t num, int32_t current_level,
                              int32_t current_chapter, const std::string& gain_type = {},
                              const std::string& level_type = {});
    static void TrackCoinUse(const std::string& source_type, int32_t num);
    static void TrackDiamondGain(const std::string& source_type, int32_t num, int32_t current_level,
                                 int32_t current_chapter);
    static void TrackDiamondUse(const std::string& source_type, int32_t num);
    static void TrackSilverGain(const std::string& source_type, int32_t num);
    static void TrackSilverUse(const std::string& source_type, int32_t num);
    static void TrackCrystalGain(const std::string& source_type, int32_t num);
    static void TrackCrystalUse(const std::string& source_type, int32_t num);
    // "current_level" is the level just won: the current level minus 1.
    static void TrackCashGain(int32_t num_int);
    static void TrackCashUse(int32_t num_int, int32_t character_id, int32_t item_id);
};

}  // namespace DrelkGame
