#pragma once
// The driver's "debug collect" commands: the tile collect event's state as JSON, and "collect fish
// STEP COUNT", the debug dialog's fish operation for a script; "collect end" ends the phase now.
#include <string>

namespace DrelkGame {

class CollectDebugCommands {
  public:
    // False when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
