#pragma once
// Open data of the vibe theme pack dialog (form 10182).
#include <functional>

namespace DrelkGame {

class VibeThemePackDialogData {
  public:
    int shopId = 0;
    int sourceType = 0;
    // 0 to 3: the look (background and close button).
    int themePos = 0;
    // Runs after the dialog has closed.
    std::function<void()> closeAction;
};

}  // namespace DrelkGame
