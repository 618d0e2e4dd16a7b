/*
 * Ties the columns of a collection step to their members; Reward stays an unparsed string here.
 */
#include "player/tables/DRCollectReward.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRCollectReward::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("NeedFish", self.m_NeedFish);
    v("Reward", self.m_Reward);
    v("RewardIcon", self.m_RewardIcon);
}

template class DataRow<DRCollectReward>;

}  // namespace DrelkGame
