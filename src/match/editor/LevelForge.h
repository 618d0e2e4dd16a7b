#pragma once
// Makes the shipped levels: a difficulty curve by level number (tiles, layers, faces and the
// hard and super hard positions), random layouts grown to that plan, and a proof that each level
// can be cleared without boosters for the face assignments of a fixed set of seeds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/board/LevelInfo.h"

namespace DrelkGame {

class LevelForge {
  public:
    struct Plan {
        int tiles = 0;   // a multiple of six (mirrored pairs, faces in threes)
        int layers = 0;  // the layout grows this many layers at most
        int faces = 0;   // distinct faces in the random pool
        int position = 0;
    };

    // The face assignments every shipped level is proved against.
    static const std::vector<uint32_t>& ProofSeeds();

    static Plan PlanFor(int level);
    // A level for `level` that follows its plan and is proved solvable; none after `attempts`
    // layouts that could not be proved (the reason in `why`).
    static std::optional<LevelInfo> Forge(int level, uint32_t seed, int attempts = 200,
                                          std::string* why = nullptr);
    // Whether the level clears for each seed's face assignment, as the game would assign faces for
    // a player at `playLevel` with no streak and no earlier attempts.
    static bool ProveSolvable(const LevelInfo& level, int playLevel, const std::vector<uint32_t>& seeds,
                              std::string* why = nullptr, long nodeBudget = 200000);
};

}  // namespace DrelkGame
