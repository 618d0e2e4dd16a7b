/*
 * Binds the columns of a pass grade to its fields. The reward columns stay plain strings here;
 * nothing in this code splits them into items.
 */
#include "player/tables/DRPassReward.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRPassReward::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("NeedCrown", self.m_NeedCrown);
    v("FreeReward", self.m_FreeReward);
    v("BonusReward", self.m_BonusReward);
    v("PassReward", self.m_PassReward);
    v("PassRewardIcon", self.m_PassRewardIcon);
}

template class DataRow<DRPassReward>;

}  // namespace DrelkGame
