#pragma once
// Where the tiles of a level stand and which of them are free, shared by the tile game, the level
// tools and the benchmarks. Level coordinates are the file's x and z, 100 a cell; world units are
// the board camera's.
#include <vector>

#include "engine/math/Vector.h"
#include "match/board/LevelInfo.h"

namespace DrelkGame {

class BoardLayout {
  public:
    int width = 9;
    int height = 9;
    float tileWidth = 1.45f;
    float tileHeight = 1.4f;
    float horSpacing = 0.0f;
    float verSpacing = 0.0f;
    float centerY = 0.0f;  // world y of the grid's vertical centre

    // Grid positions column by column: column c, row r is entry c * height + r. Centred on x 0
    // and on centerY; rows go down.
    std::vector<Engine::Vector3> BuildGrid() const;
    Engine::Vector3 GridPosition(int column, int row) const;
    // The resting place of a tile at level coordinates (x, z): its cell, moved right and down by
    // the hundredths of a tile past the cell.
    Engine::Vector3 TilePosition(int x, int z) const;

    // A tile on `upperLayer` at (ux, uz) covers one on `lowerLayer` at (lx, lz) when it lies on a
    // higher layer and within half a cell (50) in both directions.
    static bool Covers(int upperLayer, int ux, int uz, int lowerLayer, int lx, int lz) {
        return lowerLayer < upperLayer && ux - 50 <= lx && lx <= ux + 50 && uz - 50 <= lz && lz <= uz + 50;
    }
    // Base draw order of a tile: 2 * (yPos / 25 + 10 * layer), division truncating towards zero,
    // so a higher layer always draws above and, within a layer, a lower row above a higher one.
    static int BaseOrder(int layer, int yPos) { return 2 * (yPos / 25 + 10 * layer); }

    // Orthographic size of the board camera for a screen of aspect height / width: 11, or on
    // screens taller than 2:1, 11 * aspect * factor (0.5, or 0.55 for wide levels).
    static float CameraSize(float aspect, bool wideLevel);
    // A level whose columns span more than 6 or rows more than 7.
    static bool IsWideLevel(const LevelInfo& info);
};

}  // namespace DrelkGame
