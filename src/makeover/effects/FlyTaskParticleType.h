#pragma once
#include <cstdint>

namespace DrelkGame {

// The start effect of the particle that flies to the task button.
enum class FlyTaskParticleType : int32_t { Normal = 0, Face = 1, Whole = 2 };

}  // namespace DrelkGame
