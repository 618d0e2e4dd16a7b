#pragma once
// The hidden test mode: off unless something turns it on (the debug tools); the tile game's test
// button shows only while it is on.
namespace DrelkGame {

class TestModeFlag {
  public:
    static bool IsTestMode() { return Flag(); }
    static void SetTestMode(bool on) { Flag() = on; }

  private:
    static bool& Flag() {
        static bool on = false;
        return on;
    }
};

}  // namespace DrelkGame
