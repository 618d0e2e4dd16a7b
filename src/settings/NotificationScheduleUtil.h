#pragma once
// What a delay row (type 2) of the notification table means: its delay in minutes (also its
// competition bucket) and its priority within the bucket; 0 for other rows.
#include "player/tables/DRNotification.h"

namespace DrelkGame {

class NotificationScheduleUtil {
  public:
    static int GetDelayMinutes(const DRNotification& row) {
        return row.ScheduleType() == 2 ? row.ScheduleValue1() : 0;
    }
    static int GetPriority(const DRNotification& row) {
        return row.ScheduleType() == 2 ? row.ScheduleValue2() : 0;
    }
};

}  // namespace DrelkGame
