#pragma once
// Driver commands of the season pass and the piggy bank, for scripted runs and the debug dialog:
//   "season"                      the season's state as JSON
//   "season crowns N"             sets the crowns (the debug dialog's crown entry)
//   "season check"                the season check the home page runs
//   "season claim free|bonus|pass G"  claims grade G's reward as its cell does
//   "piggy"                       the bank's record and time left as JSON
//   "piggy add"                   one win's fill, then the bank's status notice
#include <string>

namespace DrelkGame {

class EventDebugCommands {
  public:
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
