#pragma once
// The season pass kinds; the season pass reward pop-up names one.
#include <cstdint>

namespace DrelkGame {

enum class FantasyPassType : int32_t { V1 = 1, V2 = 2 };

}  // namespace DrelkGame
