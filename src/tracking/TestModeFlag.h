#pragma once
// The hidden test mode: a flag in the setting store ("KZ_EnableTestMode"), off after installation
// and never cleared by the game. While it is on the main page, the tile game and the story player
// show a test button that opens the debug dialog; nothing else reaches that dialog.
#include <string>

namespace DrelkGame {

class TestModeFlag {
  public:
    static constexpr const char* Key = "KZ_EnableTestMode";

    static bool ReadTestMode();
    // The store writes it on its own schedule.
    static void SetTestMode(bool value);
    static bool IsTestMode() { return ReadTestMode(); }
};

// Opens the debug dialog (10998, queued) only while test mode is on; refused with a log line
// otherwise, so no path of a player's game reaches the cheats.
class DebugDialogGate {
  public:
    static bool Open();
};

// The main page's way of asking the same question.
class TestModeQuery {
  public:
    static bool IsTestMode() { return TestModeFlag::ReadTestMode(); }
};

}  // namespace DrelkGame
