#pragma once
// Fills the random slots of a level when it loads: completes every fixed face to a multiple of
// three, draws the remaining slots in threes from the level's random faces, picks the gold face
// of the tile-collection event with a cap on its tiles, and applies the two difficulty rules (more
// faces for players on a win streak, fewer for players stuck on a level). Face ids count from 1,
// face indexes (the level's map) from 0.
#include <vector>

#include "engine/math/Random.h"
#include "match/board/LevelInfo.h"

namespace DrelkGame {

class TileTypeAssignment {
  public:
    static constexpr int kNoGold = 100;

    // What the rules read of the player and the level.
    struct Context {
        bool english = false;
        int playLevel = 1;
        int winStreak = 0;
        int diamonds = 0;
        int gameCount = 0;  // loads of this level without a win in between
        bool collectRunning = false;
        int position = 0;
    };

    // design names
    std::vector<int> goldTileCaps{6, 9, 12};
    // Every face removed by ReduceRandomness since the scene was made; never emptied, so later
    // loads take them out again.
    std::vector<int> removedTypes;
    // The faces AddRandomness added at the last load.
    std::vector<int> addedTypes;

    // Writes face indexes into the random slots of `info.map`, changes `randomList` and returns
    // the gold face index (kNoGold for none).
    int AssignTileTypes(LevelInfo& info, std::vector<int>& randomList, const Context& ctx,
                        Engine::RandomGenerator& rng);
    void AddRandomness(std::vector<int>& extra, const std::vector<int>& fixed, const Context& ctx);
    void ReduceRandomness(std::vector<int>& extra, int count, const Context& ctx,
                          Engine::RandomGenerator& rng);
    // The smallest face id of 1 .. 24 not in the list; 24 when all are.
    static int NextFreeType(const std::vector<int>& list);
};

}  // namespace DrelkGame
