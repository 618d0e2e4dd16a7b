#pragma once
// A random level layout: a first layer of tiles laid out in pairs mirrored about a vertical axis,
// then further layers, each grown from the pairs placed in the pass before by moving them half a
// cell in a random direction, mirrored again. Every tile is a random slot; the random faces and
// the position are left for the author (an empty pool, position 0).
#include <vector>

#include "engine/math/Random.h"
#include "match/board/LevelInfo.h"

namespace DrelkGame {

class RandomLevelGenerator {
  public:
    struct Settings {
        int areaMin = 50;           // lowest X and Y of a tile
        int areaMax = 750;          // bound of X and Y, and mirror base of the first layer
        int growthPasses = 15;      // layers grown after the first
        int firstLayerChance = 50;  // percent chance of each first-layer pair
        int growthChance = 90;      // percent chance that a considered tile grows a pair
        int mirrorSum = 800;        // X + X' of a grown tile and its mirror
    };
    struct Position {
        int X = 0, Y = 0, Z = 0;
    };

    static LevelInfo Generate(const Settings& settings, Engine::RandomGenerator& rng);
    // The layout as placed, before it becomes a level record.
    static std::vector<Position> Layout(const Settings& settings, Engine::RandomGenerator& rng);
    // Whether a position and its mirror may not be placed: off the area, or overlapping each other.
    static bool IsMirrorPairBlocked(const Settings& settings, const Position& p, const Position& m);
};

}  // namespace DrelkGame
