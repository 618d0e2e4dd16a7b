#pragma once
// What the shell reads of the tile game's manager: the level the player plays next.
#include "engine/io/Preferences.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

class PuzzleMatchManager {
  public:
    static constexpr const char* kNextLevel = ILevelProgress::kNextLevel;

    // The engine preference "next_level"; 1 when missing.
    static int CurrentLevel() { return Engine::Preferences::GetInt(kNextLevel, 1); }
};

}  // namespace DrelkGame
