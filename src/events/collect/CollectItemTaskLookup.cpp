/*
 * Follows a collect task through the data tables to its item collection, its reward rows and the
 * items they name. A failed lookup is logged as a configuration error and comes back as null or an
 * empty list, so callers must test for it. The rows belong to the tables and are only borrowed
 * here.
 */
#include "events/collect/CollectItemTaskLookup.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/tables/DRCollectItemTask.h"
#include "player/tables/DRCollectItemTaskReward.h"
#include "player/tables/DRItem.h"
#include "player/tables/DRItemCollection.h"

namespace DrelkGame {

namespace {

// Null when the table component or the table itself is not there; callers treat that like a
// missing row.
template <class Row>
const Framework::DataTable<Row>* Table() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<Row>() : nullptr;
}

}  // namespace

const DRItemCollection* CollectItemTaskLookup::GetItemCollection(const DRCollectItemTask& task) {
    const auto* table = Table<DRItemCollection>();
    const DRItemCollection* row = table ? table->GetDataRow(task.RewardCollectionId()) : nullptr;
    if (!row)
        Engine::Log::Error(Engine::Str("CollectItemTaskLookup: configuration error: no item collection ",
                                       task.RewardCollectionId()));
    return row;
}

std::vector<const DRCollectItemTaskReward*> CollectItemTaskLookup::GetTaskRewards(
    const DRCollectItemTask& task) {
    const auto* table = Table<DRCollectItemTaskReward>();
    std::vector<const DRCollectItemTaskReward*> rows;
    if (table)
        rows =
            table->GetDataRows([&task](const DRCollectItemTaskReward& r) { return r.TaskId() == task.Id(); });
    // Reached both when no row carries the task's id and when the table is absent, so the message
    // covers either cause.
    if (rows.empty())
        Engine::Log::Error(
            Engine::Str("CollectItemTaskLookup: configuration error: task ", task.Id(), " has no rewards"));
    return rows;
}

const DRItem* CollectItemTaskLookup::GetRewardItem(const DRCollectItemTaskReward& reward) {
    const auto* table = Table<DRItem>();
    const DRItem* row = table ? table->GetDataRow(reward.RewardItemId()) : nullptr;
    if (!row)
        Engine::Log::Error(
            Engine::Str("CollectItemTaskLookup: configuration error: no item ", reward.RewardItemId()));
    return row;
}

// Adds up the rewards of several tasks, one entry for an item id, in the order the ids first
// appear. Rewards of 2 of item 5, 1 of item 7 and 3 of item 5 give 5 of item 5, then 1 of item 7.
// The ids are not looked up in the item table.
std::vector<CollectItemTaskLookup::ItemCount> CollectItemTaskLookup::SumTaskRewards(
    const std::vector<const DRCollectItemTask*>& tasks) {
    std::vector<ItemCount> total;
    for (const DRCollectItemTask* task : tasks) {
        // A null task is skipped, because GetTaskRewards takes a reference.
        if (!task) continue;
        for (const DRCollectItemTaskReward* r : GetTaskRewards(*task)) {
            auto it = std::find_if(total.begin(), total.end(),
                                   [r](const ItemCount& c) { return c.id == r->RewardItemId(); });
            if (it == total.end())
                total.push_back({r->RewardItemId(), r->RewardNum()});
            else
                it->count += r->RewardNum();
        }
    }
    return total;
}

}  // namespace DrelkGame
