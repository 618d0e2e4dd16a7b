/*
 * Maps the columns of a racing row to its fields: rewards by place, then robot counts, times and
 * jump rates by strength.
 */
#include "player/tables/DRRacing.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRRacing::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    // The string is the column's name, so its spelling has to stay in step with the table, not
    // with the dictionary.
    v("FristReward", self.m_FristReward);
    v("SecondReward", self.m_SecondReward);
    v("ThirdReward", self.m_ThirdReward);
    v("WeakRobotNum", self.m_WeakRobotNum);
    v("OrdinaryRobotNum", self.m_OrdinaryRobotNum);
    v("PowerfulRobotNum", self.m_PowerfulRobotNum);
    v("WeakRobotMinSeconds", self.m_WeakRobotMinSeconds);
    v("WeakRobotMaxSeconds", self.m_WeakRobotMaxSeconds);
    v("OrdinaryRobotMinSeconds", self.m_OrdinaryRobotMinSeconds);
    v("OrdinaryRobotMaxSeconds", self.m_OrdinaryRobotMaxSeconds);
    v("PowerfulRobotMinSeconds", self.m_PowerfulRobotMinSeconds);
    v("PowerfulRobotMaxSeconds", self.m_PowerfulRobotMaxSeconds);
    // The jump rates are floats, unlike the whole-number counts and seconds above.
    v("WeakRobotJumpRate", self.m_WeakRobotJumpRate);
    v("OrdinaryRobotJumpRate", self.m_OrdinaryRobotJumpRate);
    v("PowerfulRobotJumpRate", self.m_PowerfulRobotJumpRate);
}

template class DataRow<DRRacing>;

}  // namespace DrelkGame
