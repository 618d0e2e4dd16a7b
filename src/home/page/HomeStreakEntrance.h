#pragma once
// The home page's streak win entrance (its countdown and count, a tap that opens the preview or
// the streak dialog) and the coin rush cell, both kept current while the page is open: the streak
// countdown through the streak win's per-second event, the cell on CoinRushUpdate (1016).
namespace DrelkGame {

class UGuiForm;

class HomeStreakEntrance {
  public:
    static constexpr const char* kButton = "RightArea/btnWinStreak";
    static constexpr const char* kCountDown = "RightArea/btnWinStreak/CountDown/Text";
    static constexpr const char* kCount = "RightArea/btnWinStreak/Count/Text";
    static constexpr const char* kCoinRushCell = "RightArea/CoinRushCell";

    // Once, when the page is made: the entrance's tap.
    static void Bind(UGuiForm* page);
    // At each opening: the listeners, and both entrances drawn.
    static void OnOpen(UGuiForm* page);
    static void OnClose(UGuiForm* page);
    static void Refresh(UGuiForm* page);
    static void RefreshCoinRush(UGuiForm* page);
    static void ClickWinStreak();  // design name
    // The entrance hidden (every box of the cycle claimed).
    static void HideEntrance();
};

}  // namespace DrelkGame
