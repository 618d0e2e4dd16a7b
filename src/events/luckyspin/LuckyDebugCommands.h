#pragma once
// Driver commands of the lucky spin, for scripted runs: "lucky" reports the wheel's saved state,
// "lucky level N" sets the match level, "lucky diamonds N" the player's diamonds, and
// "lucky spin-kill" pays a spin and ends the process at once, without closing the save.
#include <string>

namespace DrelkGame {

class LuckyDebugCommands {
  public:
    // True when `command` was one of these; `reply` then says what happened.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
