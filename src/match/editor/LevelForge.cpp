#include "match/editor/LevelForge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math/Random.h"
#include "match/board/TileDealer.h"
#include "match/board/TileTypeAssignment.h"
#include "match/editor/LevelSolver.h"
#include "match/editor/RandomLevelGenerator.h"

namespace DrelkGame {

namespace {

// Drops tiles that overlap an earlier one of the same layer (narrow areas can place two pairs on
// one spot), then trims the last placed pairs until the count is at most `tiles` and a multiple
// of six.
void Shape(LevelInfo& info, int tiles) {
    LevelInfo kept;
    for (size_t i = 0; i < info.map.size(); ++i) {
        bool clash = false;
        for (size_t j = 0; j < kept.map.size() && !clash; ++j)
            clash = kept.y[j] == info.y[i] && std::abs(kept.x[j] - info.x[i]) <= 50 &&
                    std::abs(kept.z[j] - info.z[i]) <= 50;
        if (clash) continue;
        kept.x.push_back(info.x[i]);
        kept.y.push_back(info.y[i]);
        kept.z.push_back(info.z[i]);
        kept.map.push_back(info.map[i]);
    }
    size_t n = std::min(kept.map.size(), size_t(std::max(tiles, 0)));
    n -= n % 6;
    kept.x.resize(n), kept.y.resize(n), kept.z.resize(n), kept.map.resize(n);
    kept.randomType = info.randomType;
    kept.position = info.position;
    info = std::move(kept);
}

std::vector<int> PickFaces(int count, Engine::RandomGenerator& rng) {
    std::vector<int> all;
    for (int f = 1; f <= LevelInfo::kFaceCount; ++f) all.push_back(f);
    for (int i = int(all.size()) - 1; i > 0; --i) std::swap(all[size_t(i)], all[size_t(rng.Range(0, i + 1))]);
    all.resize(size_t(std::clamp(count, 1, LevelInfo::kFaceCount)));
    return all;
}

}  // namespace

const std::vector<uint32_t>& LevelForge::ProofSeeds() {
    static const std::vector<uint32_t> seeds{1, 2, 3};
    return seeds;
}

LevelForge::Plan LevelForge::PlanFor(int level) {
    Plan p;
    p.position = level >= 20 && level % 20 == 0 ? 2 : level >= 15 && level % 10 == 5 ? 1 : 0;
    // Grows fast over the first hundred levels, then slowly towards the full board.
    const double f = 1.0 - std::exp(-std::max(level - 6, 0) / 90.0);
    double tiles = 24 + (150 - 24) * f;
    // Within every ten levels: two easy ones after the hard ones, then a build-up.
    const int inTen = level % 10;
    if (inTen == 1 || inTen == 2) tiles *= 0.8;
    if (p.position == 1) tiles *= 1.1;
    if (p.position == 2) tiles *= 1.15;
    p.tiles = std::min(int(tiles) / 6 * 6, 150);
    p.layers = 2 + int(std::lround(6 * f)) + (p.position > 0 ? 1 : 0);
    p.faces = std::min(4 + int(std::lround(11 * f)) + p.position, 18);
    p.faces = std::min(p.faces, p.tiles / 3);
    return p;
}

bool LevelForge::ProveSolvable(const LevelInfo& level, int playLevel, const std::vector<uint32_t>& seeds,
                               std::string* why, long nodeBudget) {
    std::string error;
    if (!level.Validate(&error)) {
        if (why) *why = "the level does not validate: " + error;
        return false;
    }
    for (uint32_t seed : seeds) {
        // The deal the game falls back on (seed 1) is among these: no entry ever gets a board that
        // was not cleared, by this proof or by the dealer's own solve.
        const LevelInfo assigned = TileDealer::ProvenDeal(level, playLevel, seed).level;
        auto result = LevelSolver::Solve(assigned, nodeBudget);
        if (!result.solved) {
            if (why)
                *why = "not cleared with the faces of seed " + std::to_string(seed) +
                       (result.budgetExhausted ? " (search budget spent)" : "");
            return false;
        }
    }
    return true;
}

std::optional<LevelInfo> LevelForge::Forge(int level, uint32_t seed, int attempts, std::string* why) {
    const Plan plan = PlanFor(level);
    Engine::RandomGenerator rng(seed);
    std::string lastWhy = "no layout reached the plan's size";
    for (int a = 0; a < attempts; ++a) {
        RandomLevelGenerator::Settings s;
        // Small boards sit in the middle of the grid; big ones use all of it.
        const int margin = plan.tiles < 40 ? 150 : plan.tiles < 80 ? 100 : 50;
        s.areaMin = margin;
        s.areaMax = 800 - margin;
        s.growthPasses = plan.layers - 1;
        s.firstLayerChance = std::clamp(45 + plan.tiles / 4 + rng.Range(-10, 11), 30, 95);
        s.growthChance = std::clamp(70 + rng.Range(0, 26), 50, 98);
        LevelInfo info = RandomLevelGenerator::Generate(s, rng);
        info.position = plan.position;
        info.randomType = PickFaces(plan.faces, rng);
        // A layout a little short of the plan will do once many have come out too small.
        const int needed = plan.tiles * (a < attempts / 2 ? 9 : 7) / 10;
        if (int(info.map.size()) < needed) continue;
        Shape(info, plan.tiles);
        if (int(info.map.size()) < needed || int(info.map.size()) < 6) continue;
        if (ProveSolvable(info, level, ProofSeeds(), &lastWhy)) return info;
    }
    if (why) *why = lastWhy;
    return std::nullopt;
}

}  // namespace DrelkGame
