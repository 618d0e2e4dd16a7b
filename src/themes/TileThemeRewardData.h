#pragma once
// Open data of the theme reward dialog (form 10175) and what the preview and reward dialogs show.
#include <functional>

namespace DrelkGame {

enum class TileThemeRewardKind : int { Wedding = 0, Luxury = 1, Background = 2 };

class TileThemeRewardData {
  public:
    TileThemeRewardKind rewardKind = TileThemeRewardKind::Wedding;
    int backgroundId = 0;
    // Runs once, after the dialog has closed.
    std::function<void()> closeCallback;
};

}  // namespace DrelkGame
