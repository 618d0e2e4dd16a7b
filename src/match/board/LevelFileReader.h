#pragma once
// Finds and reads level files: the text resource "TileNewLevel/<id>", else "TileLevel/<id>",
// served by the resource component (a downloaded copy first in the updatable modes), else read
// from the data folder.
#include <optional>
#include <string>

#include "match/board/LevelInfo.h"

namespace DrelkGame {

class LevelFileReader {
  public:
    // The text of the level file of a (mapped) level id; none when neither resource exists.
    static std::optional<std::string> ReadText(int levelId);
    // The parsed and validated level; none with the reason in `error` when it is missing, not a
    // level file, or cannot be played to an empty board.
    static std::optional<LevelInfo> Load(int levelId, std::string* error = nullptr);
};

}  // namespace DrelkGame
