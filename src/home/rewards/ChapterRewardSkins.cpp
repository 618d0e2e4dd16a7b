/*
 * Builds the worn and further skin lists by joining the finished story tasks with the wardrobe
 * table. GetSkinData has to run first on the same object: it fills charcterSkinList, which
 * GetLockSkinList leaves out of the task skins, and it empties charcterlockSkinList, to which
 * GetLockSkinList only appends.
 */
#include "home/rewards/ChapterRewardSkins.h"

#include <algorithm>

#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "makeover/tasks/DressUpManager.h"
#include "makeover/tasks/DressUpTypes.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRTasks.h"
#include "player/tables/DRWardrobe.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The story task rows (TaskType 0) of the finished task ids, in order.
std::vector<const DRTasks*> FinishedStoryTasks(const UserModel& model) {
    std::vector<const DRTasks*> rows;
    const auto* tasks = Framework::GameTable<DRTasks>();
    if (!tasks) return rows;
    for (int32_t id : model.FinishTaskIDs) {
        // A finished id without a row in the table is skipped.
        const DRTasks* row = tasks->GetDataRow(id);
        if (row && row->TaskType() == static_cast<int32_t>(TaskType::TaskTypeNormal)) rows.push_back(row);
    }
    return rows;
}

}  // namespace

ChapterSkinRewardData ChapterRewardSkins::SkinRecord(const std::string& spriteName) {
    ChapterSkinRewardData record;
    record.imageName = spriteName;
    record.kind = ChapterRewardKind::Skin;
    return record;
}

void ChapterRewardSkins::GetSkinData(bool records) {
    skinPathList.clear();
    charcterSkinList.clear();
    charcterlockSkinList.clear();
    list.clear();
    auto user = ProxyManager::userProxy();
    // The lists are cleared before this test, so without a player or character they end up empty
    // and not stale.
    if (!user || !user->Model().CurrentCharacter) return;
    const int32_t character = user->Model().CurrentCharacter->characID;
    auto add = [&](const std::string& path) {
        if (!path.empty()) skinPathList.push_back(path);
    };
    // The slot order here becomes the order of skinPathList, and so of the worn ids and their
    // records.
    for (MakeUpType slot : DressUpManager::wardrobeMakeUpTypes)
        add(user->GetSkinPath(character, ChangeSectionType::ChangeSectionTypeMakeUp,
                              static_cast<int32_t>(slot)));
    for (DressUpType slot : DressUpManager::wardrobeDressUpTypes)
        add(user->GetSkinPath(character, ChangeSectionType::ChangeSectionTypeDressUp,
                              static_cast<int32_t>(slot)));

    std::vector<int32_t> taskSkins;
    for (const DRTasks* task : FinishedStoryTasks(user->Model()))
        taskSkins.insert(taskSkins.end(), task->SkinsArr().begin(), task->SkinsArr().end());
    const auto* wardrobe = Framework::GameTable<DRWardrobe>();
    if (!wardrobe) return;
    for (const std::string& path : skinPathList) {
        // A worn path counts when one row has that path, belongs to a finished story task and is
        // shown. Testing the id inside the search matters when rows share a path: the first row by
        // path alone might belong to no finished task.
        const DRWardrobe* row = wardrobe->GetDataRow([&](const DRWardrobe& r) {
            return r.SkinPathStory() == path && Contains(taskSkins, r.Id()) && r.Show() == 1;
        });
        if (!row) continue;
        // Filled even without `records`, because GetLockSkinList needs the ids.
        charcterSkinList.push_back(row->Id());
        if (records) list.push_back(SkinRecord(row->SpriteName()));
    }
}

void ChapterRewardSkins::GetLockSkinList(bool records) {
    locklist.clear();
    auto user = ProxyManager::userProxy();
    const auto* wardrobe = Framework::GameTable<DRWardrobe>();
    if (!user || !wardrobe) return;
    for (const DRTasks* task : FinishedStoryTasks(user->Model()))
        for (int32_t id : task->SkinsArr()) {
            // With 11 worn and finished tasks giving {11, 12} and {12, 13}, the result is 12, 12,
            // 13, provided those rows are shown.
            if (Contains(charcterSkinList, id)) continue;
            const DRWardrobe* row = wardrobe->GetDataRow(id);
            if (!row || row->Show() != 1) continue;
            charcterlockSkinList.push_back(id);
            if (records) locklist.push_back(SkinRecord(row->SpriteName()));
        }
}

}  // namespace DrelkGame
