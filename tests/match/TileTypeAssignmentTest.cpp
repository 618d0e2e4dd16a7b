// Random slots, the gold face and the difficulty rules.
#include <gtest/gtest.h>

#include <map>

#include "match/board/TileTypeAssignment.h"

namespace {

using DrelkGame::LevelInfo;
using DrelkGame::TileTypeAssignment;

// Fixed faces 1 (four tiles) and 2 (two tiles), `randomSlots` random slots, random faces 1 to 4.
LevelInfo Level(int randomSlots) {
    LevelInfo l;
    l.map = {0, 0, 0, 0, 1, 1};
    for (int i = 0; i < randomSlots; ++i) l.map.push_back(-1);
    l.x.assign(l.map.size(), 0);
    l.y.assign(l.map.size(), 0);
    l.z.assign(l.map.size(), 0);
    l.randomType = {1, 2, 3, 4};
    return l;
}

std::map<int, int> FaceCounts(const LevelInfo& l) {
    std::map<int, int> counts;
    for (int m : l.map) ++counts[m + 1];
    return counts;
}

TEST(TileTypeAssignmentTest, CompletesFixedFacesThenDrawsFromThePool) {
    for (uint32_t seed : {1u, 7u, 99u}) {
        Engine::RandomGenerator rng(seed);
        TileTypeAssignment a;
        LevelInfo l = Level(9);
        std::vector<int> list = l.randomType;
        EXPECT_EQ(a.AssignTileTypes(l, list, {}, rng), TileTypeAssignment::kNoGold);
        // Face 1 gets two more, face 2 one more, then one triple each of faces 4 and 3.
        EXPECT_EQ(FaceCounts(l), (std::map<int, int>{{1, 6}, {2, 3}, {3, 3}, {4, 3}}));
    }
}

TEST(TileTypeAssignmentTest, AnEmptyPoolGoesOnFromTheStartOfTheRandomList) {
    Engine::RandomGenerator rng(3);
    TileTypeAssignment a;
    LevelInfo l = Level(15);
    std::vector<int> list = l.randomType;
    a.AssignTileTypes(l, list, {}, rng);
    // After 4 and 3 the pool is empty; the next triples are faces 1 and 2.
    EXPECT_EQ(FaceCounts(l), (std::map<int, int>{{1, 9}, {2, 6}, {3, 3}, {4, 3}}));
}

TEST(TileTypeAssignmentTest, TheGoldFaceIsCapped) {
    // Random faces 5, 4, 4, 4 and gold face 4 with cap 6: after two triples of 4 the third draw
    // of 4 is replaced by the pool's next face, 5.
    int goldSeen = 0;
    for (uint32_t seed = 1; seed < 40; ++seed) {
        LevelInfo l;
        l.map.assign(9, -1);
        l.x.assign(9, 0), l.y.assign(9, 0), l.z.assign(9, 0);
        l.randomType = {5, 4, 4, 4};
        Engine::RandomGenerator rng(seed);
        TileTypeAssignment a;
        a.goldTileCaps = {6};
        TileTypeAssignment::Context ctx;
        ctx.collectRunning = true;
        std::vector<int> list = l.randomType;
        const int gold = a.AssignTileTypes(l, list, ctx, rng);
        ASSERT_TRUE(gold == 3 || gold == 4);
        if (gold != 3) continue;
        ++goldSeen;
        EXPECT_EQ(FaceCounts(l), (std::map<int, int>{{4, 6}, {5, 3}}));
    }
    EXPECT_GT(goldSeen, 0);
    // Without the event there is no gold face.
    LevelInfo l = Level(9);
    std::vector<int> list = l.randomType;
    Engine::RandomGenerator rng(1);
    TileTypeAssignment a;
    EXPECT_EQ(a.AssignTileTypes(l, list, {}, rng), TileTypeAssignment::kNoGold);
}

TEST(TileTypeAssignmentTest, ReduceRandomnessRules) {
    struct Case {
        int gameCount, diamonds, count;
        size_t removed;
    };
    const Case cases[] = {{15, 800, 12, 0}, {16, 800, 12, 1}, {25, 800, 12, 1}, {26, 800, 12, 2},
                          {26, 901, 12, 0}, {26, 900, 12, 2}, {30, 0, 11, 0}};
    for (const auto& c : cases) {
        TileTypeAssignment a;
        Engine::RandomGenerator rng(2);
        TileTypeAssignment::Context ctx;
        ctx.gameCount = c.gameCount;
        ctx.diamonds = c.diamonds;
        std::vector<int> extra = {5, 6, 7};
        a.ReduceRandomness(extra, c.count, ctx, rng);
        EXPECT_EQ(a.removedTypes.size(), c.removed) << c.gameCount << " " << c.diamonds;
        EXPECT_EQ(extra.size(), 3 - c.removed);
    }
    // Never more than extra holds.
    TileTypeAssignment a;
    Engine::RandomGenerator rng(2);
    TileTypeAssignment::Context ctx;
    ctx.gameCount = 30;
    std::vector<int> extra = {5};
    a.ReduceRandomness(extra, 12, ctx, rng);
    EXPECT_TRUE(extra.empty());
    EXPECT_EQ(a.removedTypes, (std::vector<int>{5}));
}

TEST(TileTypeAssignmentTest, AddRandomnessRules) {
    auto run = [](TileTypeAssignment::Context ctx, int faces) {
        TileTypeAssignment a;
        std::vector<int> extra, fixed;
        for (int f = 1; f <= faces; ++f) fixed.push_back(f);
        a.AddRandomness(extra, fixed, ctx);
        return a.addedTypes;
    };
    TileTypeAssignment::Context en;
    en.english = true, en.playLevel = 40, en.winStreak = 6;
    EXPECT_EQ(run(en, 15), (std::vector<int>{16}));
    en.position = 1;
    EXPECT_TRUE(run(en, 15).empty());  // the English rule is for normal levels only
    TileTypeAssignment::Context streak;
    streak.winStreak = 15, streak.playLevel = 60, streak.position = 2;
    EXPECT_EQ(run(streak, 19), (std::vector<int>{20}));
    streak.playLevel = 800;
    EXPECT_EQ(run(streak, 19), (std::vector<int>{20}));  // only while fewer than 20
    EXPECT_EQ(run(streak, 17), (std::vector<int>{18, 19}));
    streak.position = 0;
    EXPECT_TRUE(run(streak, 10).empty());  // normal levels get nothing from the streak rules
    EXPECT_EQ(TileTypeAssignment::NextFreeType({1, 2, 4}), 3);
    std::vector<int> all;
    for (int f = 1; f <= 24; ++f) all.push_back(f);
    EXPECT_EQ(TileTypeAssignment::NextFreeType(all), 24);
}

TEST(TileTypeAssignmentTest, RemovedFacesNeverEmptyTheRandomFaces) {
    TileTypeAssignment a;
    a.removedTypes = {3, 3, 3};  // from earlier attempts
    LevelInfo l;
    l.map.assign(6, -1);
    l.x.assign(6, 0), l.y.assign(6, 0), l.z.assign(6, 0);
    l.randomType = {3};
    std::vector<int> list = l.randomType;
    Engine::RandomGenerator rng(1);
    a.AssignTileTypes(l, list, {}, rng);
    EXPECT_EQ(list, (std::vector<int>{3}));
    EXPECT_EQ(FaceCounts(l), (std::map<int, int>{{3, 6}}));
}

}  // namespace
