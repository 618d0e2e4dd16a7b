/*
 * Binds the five column names of a streak win box to its fields and instantiates the row base on
 * that list.
 */
#include "player/tables/DRStreakWinReward.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRStreakWinReward::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("WinCount", self.m_WinCount);
    v("RewardIcon", self.m_RewardIcon);
    v("Rewards", self.m_Rewards);
    v("SafeZone", self.m_SafeZone);
}

template class DataRow<DRStreakWinReward>;

}  // namespace DrelkGame
