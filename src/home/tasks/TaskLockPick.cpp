/*
 * Picks an index from a fixed value if one is set, otherwise from a private random stream.
 */
#include "home/tasks/TaskLockPick.h"

#include <algorithm>

namespace DrelkGame {

Engine::RandomGenerator& TaskLockPick::Source() {
    static Engine::RandomGenerator source(Engine::Random::Shared().NextUInt());
    return source;
}

std::optional<int>& TaskLockPick::Fixed() {
    static std::optional<int> fixed;
    return fixed;
}

int TaskLockPick::Pick(int count) {
    if (count <= 0) return kNone;
    // With three looks, a fixed 5 gives 2; a negative one gives kNone.
    if (const std::optional<int>& fixed = Fixed()) return *fixed < 0 ? kNone : std::min(*fixed, count - 1);
    return Source().Range(0, count);
}

void TaskLockPick::SetFixed(std::optional<int> index) {
    Fixed() = index;
}

void TaskLockPick::Seed(uint32_t seed) {
    // A fixed index left in place would hide the seeded draws.
    Fixed().reset();
    Source().InitState(seed);
}

}  // namespace DrelkGame
