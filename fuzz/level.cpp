// A level file as the tile game loads it: parsed and validated, dealt (the face rules, then the
// solver on each deal), and laid out on the board.
#include "fuzz/FuzzSupport.h"
#include "match/board/BoardLayout.h"
#include "match/board/LevelInfo.h"
#include "match/board/TileDealer.h"
#include "match/editor/LevelSolver.h"

using namespace DrelkGame;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    std::string error;
    auto level = LevelInfo::FromJson(Fuzz::Text(data, size), &error);
    if (!level || !level->Validate(&error)) return 0;

    TileTypeAssignment assignment;
    TileTypeAssignment::Context ctx;
    ctx.position = level->position;
    ctx.playLevel = 1 + static_cast<int>(size % 400);
    ctx.winStreak = static_cast<int>(size % 7);
    ctx.collectRunning = size % 2 == 0;
    Engine::RandomGenerator rng(static_cast<uint32_t>(size));
    // A small node budget: the fuzzer wants many inputs a second, not proofs.
    TileDealer::Result deal = TileDealer::Deal(*level, assignment, ctx, rng, 500);
    LevelSolver::Solve(deal.level, 500);

    BoardLayout layout;
    layout.centerY = 0.5f;
    volatile float sum = 0;
    for (size_t i = 0; i < deal.level.TileCount(); ++i) {
        Engine::Vector3 p = layout.TilePosition(deal.level.x[i], deal.level.z[i]);
        sum = sum + p.x + p.y + static_cast<float>(BoardLayout::BaseOrder(deal.level.y[i], deal.level.z[i]));
    }
    auto coverers = LevelSolver::Coverers(deal.level);
    BoardLayout::CameraSize(2.2f, BoardLayout::IsWideLevel(deal.level));
    return 0;
}
