#pragma once
// Table "Notification". One row per local notification the game may schedule.
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/tables/DataRow.h"
#include "player/tables/DataRowGroup.h"

namespace DrelkGame {

class DRNotification final : public DataRow<DRNotification> {
  public:
    int32_t Id() const override { return m_Id; }
    // The notification's own id, scheduled and counted per day under it.
    int32_t NotificationId() const { return m_NotificationId; }
    // Title.
    const std::string& Title() const { return m_Title; }
    // Text.
    const std::string& Body() const { return m_Body; }
    // Last lifetime day it may be sent on; 0 for no limit.
    int32_t LtLimit() const { return m_LtLimit; }
    // 1 at a clock time within a daily window, 2 after a delay.
    int32_t ScheduleType() const { return m_ScheduleType; }
    // Type 1: window start as hhmm; type 2: delay in minutes.
    int32_t ScheduleValue1() const { return m_ScheduleValue1; }
    // Type 1: window end as hhmm; type 2: rank among rows of the same delay.
    int32_t ScheduleValue2() const { return m_ScheduleValue2; }
    // Landing value handed back when the app opens from it.
    const std::string& Land() const { return m_Land; }
    // Empty, "full_live" or "reach_full_live".
    const std::string& Condition() const { return m_Condition; }
    // Minutes used by the condition.
    int32_t ConditionValue() const { return m_ConditionValue; }
    // Not read.
    int32_t Loop() const { return m_Loop; }
    // Most sends per day; 0 for no limit.
    int32_t LimitPerDay() const { return m_LimitPerDay; }

    // Group ScheduleValue: numbers 1, 2 (ScheduleValue1, ScheduleValue2).
    int32_t ScheduleValueCount() const { return m_ScheduleValueGroup.Count(); }
    int32_t GetScheduleValue(int32_t id) const { return m_ScheduleValueGroup.Get(id); }
    int32_t GetScheduleValueAt(int32_t index) const { return m_ScheduleValueGroup.GetAt(index); }

  private:
    friend class DataRow<DRNotification>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);
    void BuildGroups();

    int32_t m_Id = 0;
    int32_t m_NotificationId = 0;
    std::string m_Title;
    std::string m_Body;
    int32_t m_LtLimit = 0;
    int32_t m_ScheduleType = 0;
    int32_t m_ScheduleValue1 = 0;
    int32_t m_ScheduleValue2 = 0;
    std::string m_Land;
    std::string m_Condition;
    int32_t m_ConditionValue = 0;
    int32_t m_Loop = 0;
    int32_t m_LimitPerDay = 0;
    DataRowGroup<int32_t> m_ScheduleValueGroup{"ScheduleValue"};
};

}  // namespace DrelkGame
