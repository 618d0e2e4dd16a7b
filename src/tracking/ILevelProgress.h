#pragma once
// The player's progress as the tracker and the player state read it: the level the tile game
// plays next and the story chapter. The boot registers the tile game's and the user proxy's
// answers at start-up; before that the stored next level and no chapter are read.
#include <cstdint>

#include "engine/io/Preferences.h"

namespace DrelkGame {

class ILevelProgress {
  public:
    // The engine preference of the level played next; the login writes it too.
    static constexpr const char* kNextLevel = "next_level";

    virtual ~ILevelProgress() = default;
    virtual int CurrentLevel() const = 0;
    virtual int32_t CurrentChapter() const = 0;

    static void Register(const ILevelProgress* progress) { s_Progress = progress; }
    static int Level() {
        return s_Progress ? s_Progress->CurrentLevel() : Engine::Preferences::GetInt(kNextLevel, 1);
    }
    static int32_t Chapter() { return s_Progress ? s_Progress->CurrentChapter() : 0; }

  private:
    static inline const ILevelProgress* s_Progress = nullptr;
};

}  // namespace DrelkGame
