#pragma once
// The story directory's chapter list: which chapters belong to a character's entries, and the
// chapter being replayed from the directory (-1 for none).
#include <cstdint>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRCharacterDirSys.h"
#include "story/StoryLineManager.h"

namespace DrelkGame {

class StoryCharacterCatalog {
  public:
    static inline int32_t ReplayChapterId = -1;

    // False without a chapter row and for the line's opening chapter; otherwise whether a
    // directory entry lists the chapter.
    static bool IsCharacterChapter(int32_t chapterId) {
        const DRStoryTaskDB* part = StoryLineManager::GetStoryPart(chapterId);
        if (!part || (part->LineID() == 1 && part->LineSequence() <= 1)) return false;
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto* dir = tables ? tables->GetDataTable<DRCharacterDirSys>() : nullptr;
        return dir && dir->GetDataRow(chapterId) != nullptr;
    }
    // The directory's character list is built with the directory itself; nothing to rebuild yet.
    static void RebuildCharacterTypeList() {}
};

}  // namespace DrelkGame
