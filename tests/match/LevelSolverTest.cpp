// The level solver, the random layout generator and the shipped levels' curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "match/editor/LevelForge.h"
#include "match/editor/LevelSolver.h"
#include "match/editor/RandomLevelGenerator.h"

using namespace DrelkGame;

namespace {

// One stack on a single cell, faces from the top down (face indexes).
LevelInfo Stack(const std::vector<int>& topDown) {
    LevelInfo info;
    const int n = int(topDown.size());
    for (int i = 0; i < n; ++i) {
        info.x.push_back(400);
        info.z.push_back(400);
        info.y.push_back(n - 1 - i);
        info.map.push_back(topDown[size_t(i)]);
    }
    return info;
}

TEST(LevelSolverTest, ClearsWhatCanBeClearedAndLosesAtTheSeventhTile) {
    struct Case {
        const char* name;
        std::vector<int> topDown;
        bool solvable;
    };
    const Case cases[] = {
        {"one triple", {0, 0, 0}, true},
        {"two triples in turn", {0, 0, 0, 1, 1, 1}, true},
        // Three faces in turn: six tiles in the bar, and the seventh makes a triple.
        {"three faces in turn", {0, 1, 2, 0, 1, 2, 0, 1, 2}, true},
        // Four faces in turn: the seventh tile makes no triple.
        {"four faces in turn", {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}, false},
        {"a face that is not a triple", {0, 0, 1, 1, 1, 0, 0}, false},
    };
    for (const auto& c : cases) {
        auto r = LevelSolver::Solve(Stack(c.topDown));
        EXPECT_EQ(r.solved, c.solvable) << c.name;
        if (r.solved) EXPECT_EQ(r.moves.size(), c.topDown.size()) << c.name;
    }
    LevelInfo unassigned = Stack({0, 0, 0});
    unassigned.map[1] = LevelInfo::kRandomSlot;
    EXPECT_FALSE(LevelSolver::Solve(unassigned).solved) << "a random slot left unfilled";
}

TEST(LevelSolverTest, CoverNeedsAHigherLayerWithinHalfACellBothWays) {
    LevelInfo info;
    auto add = [&](int x, int layer, int z) {
        info.x.push_back(x), info.y.push_back(layer), info.z.push_back(z), info.map.push_back(0);
    };
    add(100, 1, 300);  // 0: the tile looked at
    add(150, 2, 300);  // 1: 50 to the right, a layer up: covers
    add(151, 2, 400);  // 2: more than 50 in x... and 100 in z: does not
    add(100, 1, 350);  // 3: same layer: never covers
    add(100, 3, 250);  // 4: 50 up, two layers up: covers
    auto coverers = LevelSolver::Coverers(info);
    EXPECT_EQ(coverers[0], (std::vector<int>{1, 4}));
    EXPECT_TRUE(coverers[1].empty() == false) << "tile 4 lies within 50 of tile 1 too";
}

TEST(RandomLevelGeneratorTest, MirroredLayersGrowFromThePassBefore) {
    using G = RandomLevelGenerator;
    Engine::RandomGenerator rng(7);
    G::Settings none;
    none.firstLayerChance = 0;
    EXPECT_TRUE(G::Layout(none, rng).empty()) << "no first layer, nothing to grow from";

    G::Settings full;
    full.firstLayerChance = 100;
    full.growthChance = 0;
    EXPECT_EQ(G::Layout(full, rng).size(), 56u) << "8 columns by 7 rows, no growth";
    full.growthChance = 90;
    full.growthPasses = 0;
    EXPECT_EQ(G::Layout(full, rng).size(), 56u);

    G::Settings grown;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::RandomGenerator r(seed);
        auto layout = G::Layout(grown, r);
        std::set<int> layers;
        for (size_t i = 0; i < layout.size(); ++i) {
            const auto& p = layout[i];
            layers.insert(p.Z);
            EXPECT_NE(p.X, 400) << "a tile on the axis would overlap its own mirror";
            EXPECT_GE(p.X, grown.areaMin);
            EXPECT_LE(p.X, grown.areaMax);
            for (size_t j = 0; j < i; ++j)
                if (layout[j].Z == p.Z) {
                    const bool overlap =
                        std::abs(layout[j].X - p.X) <= 50 && std::abs(layout[j].Y - p.Y) <= 50;
                    EXPECT_FALSE(overlap) << "two tiles of layer " << p.Z << " overlap, seed " << seed;
                }
        }
        EXPECT_LE(*layers.rbegin(), grown.growthPasses);
        auto level = G::Generate(grown, r);
        EXPECT_TRUE(std::all_of(level.map.begin(), level.map.end(), [](int m) { return m == -1; }));
        EXPECT_TRUE(level.randomType.empty());
        EXPECT_EQ(level.position, 0);
    }
}

TEST(LevelForgeTest, TheCurveGrowsAndSpreadsHardLevels) {
    EXPECT_EQ(LevelForge::PlanFor(14).position, 0);
    EXPECT_EQ(LevelForge::PlanFor(15).position, 1) << "the first hard level";
    EXPECT_EQ(LevelForge::PlanFor(20).position, 2) << "the first super hard level";
    int hard = 0, superHard = 0;
    for (int n = 1; n <= 600; ++n) {
        auto p = LevelForge::PlanFor(n);
        hard += p.position == 1, superHard += p.position == 2;
        EXPECT_EQ(p.tiles % 6, 0) << n;
        EXPECT_LE(p.faces * 3, p.tiles) << n;
    }
    EXPECT_GT(hard, 40);
    EXPECT_GT(superHard, 20);
    EXPECT_LT(LevelForge::PlanFor(30).tiles, LevelForge::PlanFor(300).tiles);
    EXPECT_LT(LevelForge::PlanFor(30).faces, LevelForge::PlanFor(300).faces);
    EXPECT_LT(LevelForge::PlanFor(30).layers, LevelForge::PlanFor(300).layers);

    std::string why;
    auto level = LevelForge::Forge(123, 5, 200, &why);
    ASSERT_TRUE(level) << why;
    EXPECT_TRUE(LevelForge::ProveSolvable(*level, 123, LevelForge::ProofSeeds(), &why)) << why;
}

TEST(LevelForgeTest, EveryShippedLevelValidatesAndClears) {
    // Levels 1 to 600 ship; the mapping cycles through the later ones beyond.
    const std::filesystem::path dir = std::filesystem::path(DRELK_DATA) / "TileNewLevel";
    constexpr int kLevels = 600;
    std::vector<std::string> problems(kLevels + 1);
    auto prove = [&](int n) {
        std::ifstream in(dir / (std::to_string(n) + ".json"));
        if (!in) return void(problems[size_t(n)] = "missing");
        std::stringstream ss;
        ss << in.rdbuf();
        std::string why;
        auto level = LevelInfo::FromJson(ss.str(), &why);
        if (!level || !LevelForge::ProveSolvable(*level, n, LevelForge::ProofSeeds(), &why))
            return void(problems[size_t(n)] = why.empty() ? "unreadable" : why);
        // The board is centred on its nine columns: a level off by half a tile or more runs off
        // the side of a narrow screen.
        const auto [lo, hi] = std::minmax_element(level->x.begin(), level->x.end());
        if (lo != level->x.end() && std::abs(*lo + *hi + 100 - 900) >= 100)
            problems[size_t(n)] = "off centre: columns " + std::to_string(*lo) + " to " + std::to_string(*hi);
    };
    // Each level is proved on its own, so the proofs share the machine's cores.
    std::atomic<int> next{1};
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < std::max(2u, std::min(8u, std::thread::hardware_concurrency())); ++w)
        workers.emplace_back([&] {
            for (int n = next++; n <= kLevels; n = next++) prove(n);
        });
    for (auto& t : workers) t.join();
    for (int n = 1; n <= kLevels; ++n) EXPECT_EQ(problems[size_t(n)], "") << "level " << n;
}

}  // namespace
