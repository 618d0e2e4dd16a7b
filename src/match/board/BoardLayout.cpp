/*
 * Places tiles in the world and sizes the camera for them, with BuildGrid and TilePosition both
 * going through GridPosition so that grid and tiles share one origin.
 */
#include "match/board/BoardLayout.h"

#include <algorithm>

namespace DrelkGame {

std::vector<Engine::Vector3> BoardLayout::BuildGrid() const {
    std::vector<Engine::Vector3> grid;
    grid.reserve(static_cast<size_t>(width * height));
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r) grid.push_back(GridPosition(c, r));
    return grid;
}

Engine::Vector3 BoardLayout::GridPosition(int column, int row) const {
    const float cw = tileWidth + horSpacing, ch = tileHeight + verSpacing;
    // With the default sizes column 0 stands at x = -1.45 * 8 * 0.5 = -5.8 and column 8 at 5.8.
    return {cw * column - cw * (width - 1) * 0.5f, centerY + ch * (height - 1) * 0.5f - ch * row, 0.0f};
}

Engine::Vector3 BoardLayout::TilePosition(int x, int z) const {
    Engine::Vector3 p = GridPosition(x / 100, z / 100);
    p.x += tileWidth * static_cast<float>(x % 100) / 100.0f;
    p.y -= tileHeight * static_cast<float>(z % 100) / 100.0f;
    return p;
}

float BoardLayout::CameraSize(float aspect, bool wideLevel) {
    // At aspect 2 the normal factor gives 11 * 2 * 0.5 = 11, so that size does not jump there.
    return aspect > 2.0f ? 11.0f * aspect * (wideLevel ? 0.55f : 0.5f) : 11.0f;
}

bool BoardLayout::IsWideLevel(const LevelInfo& info) {
    // The starting values are reversed, so a level without tiles spans -9 and is not wide.
    int minC = 9, maxC = 0, minR = 9, maxR = 0;
    for (size_t i = 0; i < info.TileCount(); ++i) {
        minC = std::min(minC, info.x[i] / 100);
        maxC = std::max(maxC, info.x[i] / 100);
        minR = std::min(minR, info.z[i] / 100);
        maxR = std::max(maxR, info.z[i] / 100);
    }
    return maxC - minC > 6 || maxR - minR > 7;
}

}  // namespace DrelkGame
