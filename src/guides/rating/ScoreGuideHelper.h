#pragma once
// The older rating entry: once per installation it sends the player to the game's store page;
// afterwards it only runs the close action. Nothing calls it.
#include <functional>

namespace DrelkGame {

class ScoreGuideHelper {
  public:
    static constexpr const char* SGH_PREFSKEY_TIMESTAMP = "SGH_PrefsKey-Timestamp";  // design name
    static void Show(std::function<void()> closeAction);
};

}  // namespace DrelkGame
