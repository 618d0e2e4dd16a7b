#pragma once
// Which look of a finished task the task list locks behind a price when the task names none: a
// uniform pick among its looks. The draw comes from a stream of its own, so a test or a driver
// run can seed it, or fix the pick, without touching the game's other randomness.
#include <cstdint>
#include <optional>

#include "engine/math/Random.h"

namespace DrelkGame {

class TaskLockPick {
  public:
    static constexpr int kNone = -1;

    // The index among `count` looks to lock, or kNone.
    static int Pick(int count);
    // A fixed index (the last look when beyond it) or kNone; std::nullopt draws again.
    static void SetFixed(std::optional<int> index);
    static void Seed(uint32_t seed);

  private:
    static Engine::RandomGenerator& Source();
    static std::optional<int>& Fixed();
};

}  // namespace DrelkGame
