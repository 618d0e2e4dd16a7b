#pragma once
// The story directory's character catalogue: which chapters belong to a character's entries, the
// characters the player has met and the backgrounds their meeting unlocks, and the chapter being
// replayed from the directory (-1 for none).
#include <cstdint>
#include <vector>

namespace DrelkGame {

class DRCharacters;

class StoryCharacterCatalog {
  public:
    static inline int32_t ReplayChapterId = -1;

    // False without a chapter row and for the line's opening chapter; otherwise whether a
    // directory entry lists the chapter.
    static bool IsCharacterChapter(int32_t chapterId);
    // The character types of the directory, in table order, each once.
    static void RebuildCharacterTypeList();
    static const std::vector<int32_t>& CharacterTypeList();

    // The character row of a type's first directory entry; null when the type has none.
    static const DRCharacters* GetAllCharacterModel(int32_t characterType);
    // Whether one of the type's entries that is a chapter of the player's line (or a fixed chapter,
    // 100 to 104) is in the player's story history.
    static bool IsCharacterUnlocked(int32_t characterType);
    // Unlocks and selects every locked background of a met character; with `showUI` also queues
    // one reward dialog per background. Always 0.
    static int UnlockCharacter(bool showUI);

  private:
    static inline std::vector<int32_t> s_CharacterTypes;
};

}  // namespace DrelkGame
