#pragma once
// The player's lifetime in days ("LT"), counted from the first activation of the app, which the
// launch page records. The activation is kept in the engine's preferences under "ActivateDate" as
// an invariant ISO 8601 local date-time; a missing or unreadable value counts as now, so a damaged
// save makes a new player, never an ancient one.
#include <optional>
#include <string>

#include "foundations/singleton/Singleton.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {

class UserLTManager : public Singleton<UserLTManager> {
  public:
    // 1 on the day of the first activation.
    static int LT();
    static DateTime ActivateTime();
    // Stores the current local time as the first activation.
    static void RecordActivateTime();

    // The stored text's date-time: ISO 8601 (the current form) or decimal ticks (an earlier one);
    // none when it is neither.
    static std::optional<DateTime> ParseActivateDate(const std::string& text);
};

}  // namespace DrelkGame
