#pragma once
// One face dealt out again by the fan: copied from a tile before the shuffle.
namespace DrelkGame {

struct TilePlacement {
    int layer = 0;
    int type = 0;
    int x = 0;
    int y = 0;
    int goldLayer = 1;
};

}  // namespace DrelkGame
