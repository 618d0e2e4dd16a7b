/*
 * Ties the four columns of a task reward row to their members, all int32_t, and instantiates its
 * row code.
 */
#include "player/tables/DRCollectItemTaskReward.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRCollectItemTaskReward::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("RewardItemId", self.m_RewardItemId);
    v("RewardNum", self.m_RewardNum);
    v("TaskId", self.m_TaskId);
}

template class DataRow<DRCollectItemTaskReward>;

}  // namespace DrelkGame
