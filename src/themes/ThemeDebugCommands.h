#pragma once
// The themes' debug text commands (the driver's "debug ..."):
//   "themes"                   one JSON object: the current set and background, the red dot and
//                              every record with its state
//   "theme select N"           selects tile set N as the theme dialog's entry does
//   "theme bg N"               selects background N
//   "theme dialog [TAB [POS]]" opens the theme dialog (form 10173), as the home page's button does
//                              (turning the red dot off); TAB 1 opens the backgrounds tab,
//                              scrolled to the background of pos POS
//   "vibe"                     the vibe offer: day, phase, position, row, open, remaining time
//   "vibe day D"               counts the run as activation day D (the debug dialog's "aday")
//   "vibe level N"             makes N the player's next match level (the offer opens at 30)
//   "vibe open"                opens the vibe pack dialog (form 10182) as the home entry does
#include <string>

namespace DrelkGame {

class ThemeDebugCommands {
  public:
    // False when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
    // The theme dialog on a tab, the red dot off as the home page's button turns it.
    static bool OpenThemeDialog(int tab, int bgPos);
};

}  // namespace DrelkGame
