/*
 * Fills a level's random slots by trial: Deal draws a seed, assigns faces on a copy of the level
 * and asks LevelSolver whether that board can be cleared, up to kTries times. After that it falls
 * back on ProvenDeal, whose board it does not solve again.
 */
#include "match/board/TileDealer.h"

#include <string>

#include "engine/log/Log.h"
#include "match/editor/LevelSolver.h"

namespace DrelkGame {

namespace {

TileDealer::Result DealOnce(const LevelInfo& level, TileTypeAssignment& assignment,
                            const TileTypeAssignment::Context& ctx, uint32_t seed) {
    TileDealer::Result r;
    r.level = level;
    r.randomList = level.randomType;
    Engine::RandomGenerator rng(seed);
    r.goldType = assignment.AssignTileTypes(r.level, r.randomList, ctx, rng);
    return r;
}

}  // namespace

TileDealer::Result TileDealer::Deal(const LevelInfo& level, TileTypeAssignment& assignment,
                                    const TileTypeAssignment::Context& ctx, Engine::RandomGenerator& rng,
                                    long nodeBudget) {
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        // A refused try may change the rules, so it works on a copy that is kept only on success.
        TileTypeAssignment rules = assignment;
        // One number per try: rng advances by the same step however many draws the assignment
        // makes.
        Result r = DealOnce(level, rules, ctx, rng.NextUInt());
        r.tries = attempt;
        if (LevelSolver::Solve(r.level, nodeBudget).solved) {
            assignment = rules;
            return r;
        }
    }
    Engine::Log::Warning(Engine::Str("TileDealer: level ", ctx.playLevel, ": no deal of ", kTries,
                                     " cleared; the proven deal is used"));
    Result r = ProvenDeal(level, ctx.playLevel);
    r.tries = kTries;
    return r;
}

namespace {
bool s_StreamSeeded = false;
}

Engine::RandomGenerator& TileDealer::Stream() {
    static Engine::RandomGenerator stream;
    if (!s_StreamSeeded) {
        stream.InitState(Engine::Random::Shared().NextUInt());
        s_StreamSeeded = true;
    }
    return stream;
}

void TileDealer::SetStreamSeed(uint32_t seed) {
    // Set first, or Stream() could draw a seed from the shared generator and shift that
    // generator's later numbers.
    s_StreamSeeded = true;
    Stream().InitState(seed);
}

TileDealer::Result TileDealer::ProvenDeal(const LevelInfo& level, int playLevel, uint32_t seed) {
    // Fresh rules, so nothing carried over from earlier attempts changes this deal.
    TileTypeAssignment rules;
    TileTypeAssignment::Context plain;
    plain.playLevel = playLevel;
    plain.position = level.position;
    Result r = DealOnce(level, rules, plain, seed);
    r.proven = true;
    return r;
}

}  // namespace DrelkGame
