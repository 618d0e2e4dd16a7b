#pragma once
// The game's wall-clock arithmetic: unix timestamps, local date-times, day tests and countdown
// texts. Every call reads the device clock afresh through the engine's clock. Local date-times
// follow the zone's rules at the instant in question, so daylight saving is always applied where
// it is in force.
#include <cstdint>
#include <string>

#include "foundations/time/DateTime.h"
#include "foundations/time/TimeFormatType.h"

namespace DrelkGame {

class TimeUtility {
  public:
    // Unix time from the UTC clock: seconds when `bflag`, else milliseconds; halves round to even.
    static int64_t GetUnixNow(bool bflag);
    // ToUnixSeconds of the current local date-time (the same instant as GetUnixNow(true), truncated).
    static int64_t GetNowUnixSeconds();
    // Whole seconds from 1970-01-01 00:00:00 UTC to `time` read as local wall-clock time,
    // truncated toward zero.
    static int64_t ToUnixSeconds(const DateTime& time);
    // The local date-time of a unix second.
    static DateTime FromUnixSeconds(int64_t totalSeconds);
    // hour * 3600 + minute * 60 + second of the local date-time of `time`.
    static int GetSecondsSinceMidnight(int64_t time);
    // Whether the two instants lie at least as far apart as `currTime` lies after its local midnight.
    static bool IsNewDay(int64_t lastTime, int64_t currTime);
    // Today's local date at 00:00:00, kind unspecified.
    static DateTime GetTodayMidnight();
    static bool IsSameDay(const DateTime& date1, const DateTime& date2);
    static bool IsToday(const DateTime& dateTime);
    // Calendar days from the local date of `startTS` to that of `endTS`.
    static int GetDayDifference(int64_t startTS, int64_t endTS);
    // ceil((endTime - startTime) in days).
    static int GetDaysCeil(const DateTime& startTime, const DateTime& endTime);
    // True (and today stored) the first time it is asked on a local day for this key; the flag is
    // the JSON date-time text in the framework's setting store (not saved at once). False, with an
    // error log, while the framework has no setting component.
    static bool IsFirstTimeToday(const std::string& key);
    // Countdown text: the parts of `totalSeconds` fill the slots {0}..{3} of `placeholder`.
    // Negative spans show as 0.
    static std::string FormatCountdown(int64_t totalSeconds, TimeFormatType formatType,
                                       const std::string& placeholder, bool fillzero);
};

}  // namespace DrelkGame
