#pragma once
#include <string>

namespace DrelkGame {

// The wardrobe's debug text commands:
//   "charm KEY N"            adds N extra charm to charm key KEY (0 all characters)
//   "wardrobe open ID"       opens the wardrobe on character ID (unlocked first when it is not)
//   "wardrobe list ID"       lists every item of character ID in its wardrobe (not owned)
//   "wardrobe coins N"       sets the player's coins to N
//   "wardrobe state"         the shown character, its charm level and the open forms' wardrobe state
class WardrobeDebugCommands {
  public:
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
