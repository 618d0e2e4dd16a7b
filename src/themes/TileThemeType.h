#pragma once
// State of a tile-set or background record, stored as its number.
namespace DrelkGame {

enum class TileThemeType : int {
    Use = 0,
    Seletct = 1,  // design name
    Collect = 2,
    Vip = 3,
    ComeingSoon = 4,  // design name
    Lock = 5,
    Gift = 6,
};

inline bool IsKnownTileThemeType(int value) {
    return value >= 0 && value <= 6;
}

}  // namespace DrelkGame
