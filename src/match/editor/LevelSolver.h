#pragma once
// Plays a level by the board's rules, without boosters, to find out whether it can be cleared:
// a free tile (no tile of a higher layer within 50 units in both directions) goes to the slot bar,
// three equal tiles in the bar clear, and seven tiles in the bar without a triple lose.
//
// The bar's content follows from the tiles taken (per face, the number taken modulo three), so a
// search state is just the set of tiles taken. The search is depth first, tries the tiles that
// complete or prepare a triple first, remembers states that lost, and gives up after a node budget.
#include <cstdint>
#include <vector>

#include "match/board/LevelInfo.h"

namespace DrelkGame {

class LevelSolver {
  public:
    static constexpr int kBarSlots = 7;

    struct Result {
        bool solved = false;
        bool budgetExhausted = false;  // neither proven solvable nor unsolvable
        std::vector<int> moves;        // tile indexes in the order taken, when solved
        long nodes = 0;
    };

    // `info` must have every face assigned (no random slot left); a level that still has random
    // slots, or a face count that is not a multiple of three, is not solvable.
    static Result Solve(const LevelInfo& info, long nodeBudget = 200000);

    // For each tile, the tiles that cover it (higher layer, within 50 units in both directions).
    static std::vector<std::vector<int>> Coverers(const LevelInfo& info);
};

}  // namespace DrelkGame
