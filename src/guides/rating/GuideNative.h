#pragma once
// The calls of the app's native helper that the rating prompt makes ("ScoreInApp",
// "JumpToGPStore"). The helper lies outside the game; here each call is logged and counted.
#include <string>
#include <vector>

namespace DrelkGame {

class GuideNative {
  public:
    static void Call(const std::string& method);
    static std::vector<std::string>& Calls();
};

}  // namespace DrelkGame
