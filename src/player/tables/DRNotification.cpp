/*
 * Lists the columns of a notification row for a visitor, then gathers the two schedule values into
 * a group that can be read by number.
 */
#include "player/tables/DRNotification.h"

#include "foundations/tables/DataRowColumns.h"

namespace DrelkGame {

template <class Self, class V>
void DRNotification::Columns(Self& self, V& v) {
    v("Id", self.m_Id);
    v("NotificationId", self.m_NotificationId);
    v("Title", self.m_Title);
    v("Body", self.m_Body);
    v("LtLimit", self.m_LtLimit);
    v("ScheduleType", self.m_ScheduleType);
    v("ScheduleValue1", self.m_ScheduleValue1);
    v("ScheduleValue2", self.m_ScheduleValue2);
    v("Land", self.m_Land);
    v("Condition", self.m_Condition);
    v("ConditionValue", self.m_ConditionValue);
    v("Loop", self.m_Loop);
    v("LimitPerDay", self.m_LimitPerDay);
}

// Reads the fields as they stand, so it must run after they are filled. With ScheduleValue1 900
// and ScheduleValue2 2130, GetScheduleValue(2) gives 2130.
void DRNotification::BuildGroups() {
    m_ScheduleValueGroup.Set({{1, m_ScheduleValue1}, {2, m_ScheduleValue2}});
}

template class DataRow<DRNotification>;

}  // namespace DrelkGame
