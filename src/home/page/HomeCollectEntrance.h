#pragma once
// The tile collect event's part of the home page's opening: a timer that marks a running phase
// over when its time runs out while the page shows (so the next pass over the automatic dialogs
// shows its end), and the first-time guide's mask over the collect button of the home background.
namespace DrelkGame {

class UGuiForm;

class HomeCollectEntrance {
  public:
    // The page's object the collect guide focuses.
    static constexpr const char* kGuideMask = "MASK";
    // The home background's collect button.
    static constexpr const char* kCollectButton = "HomeBgCanvas/CollectBtn";

    static void OnOpen(UGuiForm* page);
    // Puts the guide mask over the collect button (its screen point, 100 units nearer, 28 up),
    // or hides it once the guide has been shown.
    static void PlaceGuideMask(UGuiForm* page);
};

}  // namespace DrelkGame
