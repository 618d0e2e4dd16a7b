#pragma once
// A request to start a tile level: the level, the requesting screen's label, the start itself and
// the way back. The level flow runs the start at once; nothing reads the label or the way back.
#include <functional>
#include <string>

namespace DrelkGame {

class LevelGoalDialogData {
  public:
    int levelNum = 0;
    std::string source;
    std::function<void()> playAction;
    std::function<void()> closeAction;
};

}  // namespace DrelkGame
