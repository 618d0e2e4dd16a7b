/*
 * Ties the columns of a gathering task row to their members.
 */
#include "player/tables/DRCollectItemTask.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRCollectItemTask::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("RequireItemNum", self.m_RequireItemNum);
    v("TaskGroup", self.m_TaskGroup);
    v("RewardCollectionId", self.m_RewardCollectionId);
    v("GroupSeq", self.m_GroupSeq);
    // Held as text, unlike the integer columns, so it compares as a string.
    v("Version", self.m_Version);
}

template class DataRow<DRCollectItemTask>;

}  // namespace DrelkGame
