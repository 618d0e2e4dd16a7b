#pragma once
// The tile board's debug text commands:
//   "lives N" / "lives unlimited S"  sets the player's lives / starts S seconds of unlimited lives;
//   "level N"  starts level N through the level start request, as the home page's play button does;
//   "board"    one JSON object: level, state ("loading", "playing", "won", "lost"; "none" without a
//              tile scene), the tiles on the board (name, face, layer, x, z, free, and the window
//              pixel that hits it), the bar's faces in slot order and the tray's faces.
#include <string>

namespace DrelkGame {

class TileBoardDebugCommands {
  public:
    // False when the command is not one of these.
    static bool Handle(const std::string& command, std::string& reply);
};

}  // namespace DrelkGame
