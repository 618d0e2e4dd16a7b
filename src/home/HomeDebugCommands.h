#pragma once
// Driver commands of the home page, for scripted runs: "home coins N" sets the player's coins.
#include <string>

namespace DrelkGame {

class HomeDebugCommands {
  public:
    // True when `command` was one of these; `reply` then says what happened.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
