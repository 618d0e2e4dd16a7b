// Every entry of a level deals another board, and only boards the solver clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "match/board/TileDealer.h"
#include "match/editor/LevelSolver.h"

namespace {

using DrelkGame::LevelInfo;
using DrelkGame::TileDealer;
using DrelkGame::TileTypeAssignment;

LevelInfo Shipped(int n) {
    std::ifstream in(std::filesystem::path(DRELK_DATA) / "TileNewLevel" / (std::to_string(n) + ".json"));
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    auto level = LevelInfo::FromJson(ss.str(), &why);
    EXPECT_TRUE(level) << why;
    return level ? *level : LevelInfo{};
}

TEST(TileDealerTest, EachEntryDealsAnotherBoardThatClears) {
    for (int n : {3, 40, 301}) {
        SCOPED_TRACE(n);
        const LevelInfo level = Shipped(n);
        TileTypeAssignment assignment;
        TileTypeAssignment::Context ctx;
        ctx.playLevel = n;
        ctx.position = level.position;
        Engine::RandomGenerator rng(uint32_t(n) * 31u);
        std::set<std::vector<int>> boards;
        for (int entry = 0; entry < 8; ++entry) {
            TileDealer::Result deal = TileDealer::Deal(level, assignment, ctx, rng);
            for (int face : deal.level.map) ASSERT_GE(face, 0);
            EXPECT_TRUE(DrelkGame::LevelSolver::Solve(deal.level).solved);
            boards.insert(deal.level.map);
        }
        EXPECT_GT(boards.size(), 4u);
    }
}

// The rules' state of the deal that is used goes on to the next entry: faces the rules removed
// stay out of the next deal's random faces, as the design's attempts carry them.
TEST(TileDealerTest, TheUsedDealsRemovedFacesCarryToTheNextEntry) {
    const LevelInfo level = Shipped(80);
    TileTypeAssignment assignment;
    TileTypeAssignment::Context ctx;
    ctx.playLevel = 80;
    ctx.position = level.position;
    ctx.diamonds = 0;
    ctx.gameCount = 30;  // the rule that removes faces fires
    Engine::RandomGenerator rng(7);
    TileDealer::Result first = TileDealer::Deal(level, assignment, ctx, rng);
    ASSERT_FALSE(first.proven);
    ASSERT_FALSE(assignment.removedTypes.empty()) << "the used deal's removed faces are kept";
    const std::vector<int> removed = assignment.removedTypes;
    TileDealer::Result next = TileDealer::Deal(level, assignment, ctx, rng);
    ASSERT_FALSE(next.proven);
    for (int f : removed)
        EXPECT_LT(std::count(next.randomList.begin(), next.randomList.end(), f),
                  std::count(level.randomType.begin(), level.randomType.end(), f))
            << "face " << f << " stays out at the next entry";
}

TEST(TileDealerTest, WhenNoDealClearsTheProvenDealStandsIn) {
    const LevelInfo level = Shipped(40);
    TileTypeAssignment assignment;
    TileTypeAssignment::Context ctx;
    ctx.playLevel = 40;
    ctx.position = level.position;
    ctx.diamonds = 0;
    ctx.gameCount = 30;  // the rule that removes faces would fire
    Engine::RandomGenerator rng(5);
    // A search budget of nothing clears no deal.
    TileDealer::Result deal = TileDealer::Deal(level, assignment, ctx, rng, 0);
    EXPECT_TRUE(deal.proven);
    EXPECT_EQ(deal.tries, TileDealer::kTries);
    EXPECT_EQ(deal.level.map, TileDealer::ProvenDeal(level, 40).level.map);
    EXPECT_TRUE(assignment.removedTypes.empty());  // no refused deal left its mark
}

}  // namespace
