#pragma once
// Deals a level's faces for one attempt: the face assignment's rules on a fresh seed every time, so
// each entry brings another board, and only a deal the solver clears (without boosters) reaches the
// board. An unclearable deal is dealt again from the next seed; after a few, the level's proven
// deal is used (seed 1 without the difficulty rules, which the shipped levels' proof clears).
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "match/board/LevelInfo.h"
#include "match/board/TileTypeAssignment.h"

namespace DrelkGame {

class TileDealer {
  public:
    static constexpr int kTries = 6;
    // Enough for every shipped level's usual deal; a deal past it counts as not cleared.
    static constexpr long kNodeBudget = 30000;
    static constexpr uint32_t kProvenSeed = 1;

    struct Result {
        LevelInfo level;              // the level with every random slot filled
        std::vector<int> randomList;  // the random faces as the rules left them
        int goldType = TileTypeAssignment::kNoGold;
        int tries = 0;        // deals dealt before one cleared
        bool proven = false;  // the proven deal stands in
    };

    // `assignment` keeps what the rules carry from attempt to attempt (the removed faces); it is
    // changed only by the deal that is used.
    static Result Deal(const LevelInfo& level, TileTypeAssignment& assignment,
                       const TileTypeAssignment::Context& ctx, Engine::RandomGenerator& rng,
                       long nodeBudget = kNodeBudget);
    // Where each entry's deal seed comes from: seeded once from the game's shared stream, or fixed
    // (the headless driver fixes it so that a run's entries deal the same boards every run).
    static Engine::RandomGenerator& Stream();
    static void SetStreamSeed(uint32_t seed);

    // The deal the shipped levels' proof clears for each level: seed `seed`, no difficulty rule.
    static Result ProvenDeal(const LevelInfo& level, int playLevel, uint32_t seed = kProvenSeed);
};

}  // namespace DrelkGame
