#pragma once
// Driver commands of the endless treasure, for scripted runs: "treasure" reports the cycle, the
// chain and the day its dialog last opened by itself; "treasure collect" collects the current free
// pack as its button does.
#include <string>

namespace DrelkGame {

class TreasureDebugCommands {
  public:
    // True when `command` was one of these; `reply` then says what happened.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
