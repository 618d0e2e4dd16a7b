#pragma once
// The makeover's debug text commands (the driver's "debug ..."):
//   "makeover chapter N" moves the player to chapter N at its first group and shows its character;
//   "makeover spawn N"   shows character N (a Characters id) as the home scene does;
//   "makeover try ID"    tries the skin row ID on the shown character, as a task's skin view does;
//   "makeover confirm"   saves the trial into the character's record;
//   "makeover particles" where a task's particle aims (the task button) and where the last landed;
//   "makeover look"      one JSON object: the shown character's id, its non-empty slots and the
//                        skins its drawn look is built from.
#include <string>

namespace DrelkGame {

class MakeoverDebugCommands {
  public:
    // False when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
