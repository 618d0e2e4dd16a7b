#pragma once
// The story line: which chapter the player is in and which follow. For now only the lookup the
// shared foundations use; the rest of the story line arrives with the story player.
#include <cstdint>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRStoryTaskDB.h"

namespace DrelkGame {

class StoryLineManager {
public:
    // The chapter's row of the "StoryTaskDB" table, or null (also while the table is not loaded).
    static const DRStoryTaskDB* GetStoryPart(int32_t partID) {
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        auto* table = tables ? tables->GetDataTable<DRStoryTaskDB>() : nullptr;
        return table ? table->GetDataRow(partID) : nullptr;
    }
};

}  // namespace DrelkGame
