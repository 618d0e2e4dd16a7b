#pragma once
// The story directory's characters: which types it lists and in which order, each type's
// chapters (the player's line, then the fixed chapters 100 to 104), whether the player met a
// character, which character a chapter belongs to and the nearest directory chapter at or after
// it. It also holds the chapter being replayed from the directory (-1 for none) and unlocks the
// tile-theme backgrounds of met characters.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace DrelkGame {

class DRCharacterDirSys;
class DRCharacters;
struct DressUpChapterConfigModel;

class StoryCharacterCatalog {
  public:
    static inline int32_t ReplayChapterId = -1;  // design name
    static constexpr int32_t kDefaultCharacterType = 1003;
    static constexpr int32_t kFixedChapters[] = {100, 101, 102, 103, 104};

    // The listed types, built on first use; an empty list stays cached.
    static const std::vector<int32_t>& GetCharacterTypeList();
    // The types of the directory rows of the player's line and the fixed chapters, by their
    // character sort, each once.
    static void RebuildCharacterTypeList();
    // The type's directory chapters, by their place in the directory list.
    static std::vector<const DRCharacterDirSys*> GetAllCharacDirModel(int32_t characType, bool Ascending);
    // The character row of the type's first directory row (table order); null when none.
    static const DRCharacters* GetAllCharacterModel(int32_t characterType);
    // Whether the player entered any of the type's directory chapters.
    static bool IsCharacterUnlocked(int32_t characterType);
    // The chapter's place in the player's line; 0 when absent.
    static int32_t GetChapterLineIndex(int32_t chapter);
    // The type of the latest directory chapter at or before the chapter (line position 0 and
    // chapters off the line never count); 1003 by default.
    static int32_t GetCharacterTypeOfChapter(int32_t chapterID);
    // The earliest directory chapter at or after the chapter in the line; null when none.
    static const DRCharacterDirSys* GetNearestDirEntry(int32_t chapterID);
    // Whether the chapter is a directory chapter of a listed type (never the line's opening one).
    static bool IsCharacterChapter(int32_t chapterID);
    // Unlocks and selects each locked background of a met character; with `showUI` also queues a
    // reward dialog per background. Always false.
    static bool UnlockCharacter(bool showUI);
    // The dress-up chapter configuration of the replayed chapter; null when none is replayed or
    // it has no task data.
    static std::shared_ptr<DressUpChapterConfigModel> LoadChapterDressUpConfig();

  private:
    static inline std::optional<std::vector<int32_t>> cachedCharacterTypes;  // design name
};

}  // namespace DrelkGame
