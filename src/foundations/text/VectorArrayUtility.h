#pragma once
// In-place reversal of a path of points (flight paths are sampled start to end).
#include <algorithm>
#include <vector>

#include "engine/math/Vector.h"

namespace DrelkGame {

class VectorArrayUtility {
  public:
    static std::vector<Engine::Vector3>& Reverse(std::vector<Engine::Vector3>& array) {
        std::reverse(array.begin(), array.end());
        return array;
    }
};

}  // namespace DrelkGame
