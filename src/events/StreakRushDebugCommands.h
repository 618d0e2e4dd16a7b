#pragma once
// The streak win's and the coin rush's debug text commands (the driver's "debug ..."):
//   "streak"            one JSON object: the saved record, the seconds left, the gates
//   "streak add N"      counts N won levels, as the debug dialog's field does (N a whole number)
//   "streak dialog"     opens the streak dialog (form 10184) as the home entrance does
//   "rush"              one JSON object: the saved record, open, the day's seconds left
//   "rush add"          counts a won level in the rush
//   "rush start"        starts a rush, as the start dialog's button does
//   "rush race"         opens the race as the level success dialog does after a win (the step,
//                       and at rush level 7 the win dialog that pays)
//   "consecutive"       one JSON object: the consecutive-success count, the bar's last shown
//                       count, and whether the gift is open at the current level
//   "consecutive detail" opens the gift's detail dialog (form 10065) as a tap on its bar does;
//                       its play button starts the current level
#include <string>

namespace DrelkGame {

class StreakRushDebugCommands {
  public:
    // False when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
