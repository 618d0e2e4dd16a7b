#pragma once
// What the home page's theme button and vibe offer entry do; the home page calls these.
#include <string>

namespace DrelkGame {

class ThemeHomeEntries {
  public:
    // Whether the theme button shows its red dot (lit at the first start of each day).
    static bool ThemeRedDot();
    // The theme button: the red dot goes off and the theme dialog opens on its tile sets.
    static bool OpenThemeDialog();
    // Whether the vibe offer entry shows: the current phase's pack is open and not bought.
    static bool VibeEntryShown();
    // The entry's countdown text (without label); it moves the offer on when its block ends.
    static std::string VibeLeftTime();
    // The vibe entry: the pack dialog of the open phase; false while the offer is closed.
    static bool OpenVibePack();
};

}  // namespace DrelkGame
