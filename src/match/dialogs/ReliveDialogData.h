#pragma once
// The open record of the revive dialog (form 10151): what runs when the player gives up (the tile
// game ends the level as lost).
#include <functional>

namespace DrelkGame {

class ReliveDialogData {
  public:
    std::function<void()> callback;
};

}  // namespace DrelkGame
