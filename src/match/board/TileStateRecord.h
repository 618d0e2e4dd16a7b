#pragma once
// The level editor's record of a tile: world position, layer, face and level coordinates (100 a
// cell, 50 a half cell).
namespace DrelkGame {

struct TileStateRecord {
    float x = 0, y = 0;
    int layer = 0;
    int type = 0;
    int lx = 0, ly = 0;
};

// The editor's nudges of a tile, half a cell at a time.
enum class NudgeDirection { up = 0, down = 1, left = 2, right = 3 };  // design name

}  // namespace DrelkGame
