/*
 * Turns unix timestamps into local date-times and back, answers day questions and lays out
 * countdown texts. Readings start at Engine::WallClock or DateTime::Now and pass through small
 * integer helpers. The day tests compare either elapsed seconds or calendar day numbers, and the
 * two can disagree about the same pair of moments. The class holds no state of its own.
 * IsFirstTimeToday alone writes something, a date text in the setting store.
 */
#include "foundations/time/TimeUtility.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "foundations/text/CompositeFormat.h"
#include "foundations/time/DateTimeText.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"

namespace DrelkGame {
namespace {

// Unix seconds that still fall inside the calendar's years 1..9999.
constexpr int64_t kMinUnixSeconds = -62'135'596'800;
// FromUnixSeconds clamps to these bounds, which also keeps its multiplication by 1'000'000 well
// inside int64.
constexpr int64_t kMaxUnixSeconds = 253'402'300'799;

// Rounds down where plain division truncates: -7 / 2 gives -3 with a remainder of -1, the signs
// differ, so the result is -4. `b` must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The floored quotient keeps the remainder in 0..unit-1 for negative values too, so a single test
// decides. With unit 1'000'000, 2'500'000 stays at the even 2 and 3'500'000 goes up to 4.
int64_t RoundHalfEven(int64_t value, int64_t unit) {
    int64_t q = FloorDiv(value, unit);
    int64_t twice = 2 * (value - q * unit);
    if (twice > unit || (twice == unit && (q & 1) != 0)) ++q;
    return q;
}

// Puts one zero in front whatever the length, so callers must ask for it only when the value has a
// single digit.
std::string Padded(int64_t value, bool pad) {
    return (pad ? "0" : "") + std::to_string(value);
}

}  // namespace

// Rounding can put this one second ahead of GetNowUnixSeconds: at 10.7 s it gives 11, the
// truncating one 10.
int64_t TimeUtility::GetUnixNow(bool bflag) {
    int64_t micros = Engine::WallClock::UtcNowMicros();
    return RoundHalfEven(micros, bflag ? 1'000'000 : 1'000);
}

int64_t TimeUtility::GetNowUnixSeconds() {
    return ToUnixSeconds(DateTime::Now());
}

int64_t TimeUtility::ToUnixSeconds(const DateTime& time) {
    int64_t millis = time.ToUnixMicrosLocal() / 1000;  // both steps truncate toward zero
    return millis / 1000;
}

DateTime TimeUtility::FromUnixSeconds(int64_t totalSeconds) {
    totalSeconds = std::clamp(totalSeconds, kMinUnixSeconds, kMaxUnixSeconds);
    return DateTime::FromUnixMicrosLocal(totalSeconds * 1'000'000);
}

// Read off the wall clock, so on a day with a daylight saving change it differs from the seconds
// really elapsed since midnight.
int TimeUtility::GetSecondsSinceMidnight(int64_t time) {
    Engine::DateTimeParts p = Engine::WallClock::ToLocalParts(time);
    return p.hour * 3600 + p.minute * 60 + p.second;
}

bool TimeUtility::IsNewDay(int64_t lastTime, int64_t currTime) {
    // Measured from the real instant of local midnight, so a day that daylight saving shortens or
    // lengthens still turns over at midnight.
    Engine::DateTimeParts p = Engine::WallClock::ToLocalParts(currTime);
    int64_t sinceMidnight = currTime - Engine::WallClock::FromLocalParts(p.year, p.month, p.day);
    // Taken when the computed midnight lands after `currTime`; a negative value cast to unsigned
    // below would be huge and make the test fail.
    if (sinceMidnight < 0) sinceMidnight = GetSecondsSinceMidnight(currTime);
    // Subtracting as unsigned avoids signed overflow for timestamps far apart. At 10:00 on an
    // ordinary day the limit is 36000: a last time 11 hours back (39600) is a new day, one 9 hours
    // back (32400) is not. The distance has no direction, so a `lastTime` that far ahead counts as
    // well.
    uint64_t apart = currTime >= lastTime ? static_cast<uint64_t>(currTime) - static_cast<uint64_t>(lastTime)
                                          : static_cast<uint64_t>(lastTime) - static_cast<uint64_t>(currTime);
    return apart >= static_cast<uint64_t>(sinceMidnight);
}

DateTime TimeUtility::GetTodayMidnight() {
    return DateTime(DateTime::Now().Date().Ticks(), DateTimeKind::Unspecified);
}

bool TimeUtility::IsSameDay(const DateTime& date1, const DateTime& date2) {
    return date1.DayNumber() == date2.DayNumber();  // same year, month and day
}

bool TimeUtility::IsToday(const DateTime& dateTime) {
    return IsSameDay(DateTime::Now(), dateTime);
}

// Counts date changes, not 24-hour spans: 23:59 to 00:01 the next day is 1. Negative when `endTS`
// falls on an earlier date.
int TimeUtility::GetDayDifference(int64_t startTS, int64_t endTS) {
    return static_cast<int>(FromUnixSeconds(endTS).DayNumber() - FromUnixSeconds(startTS).DayNumber());
}

int TimeUtility::GetDaysCeil(const DateTime& startTime, const DateTime& endTime) {
    int64_t span = endTime.Ticks() - startTime.Ticks();
    // Division truncates toward zero, which is already the ceiling for negative spans: -1.5 days
    // gives -1. Only a positive remainder needs the extra day, so 1.5 days gives 2.
    int64_t days = span / DateTime::TicksPerDay;
    if (span % DateTime::TicksPerDay > 0) ++days;
    return static_cast<int>(days);
}

// Asking uses up the day's answer, so call it once per day and key and keep the result.
bool TimeUtility::IsFirstTimeToday(const std::string& key) {
    Framework::SettingComponent* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings) {
        Engine::Log::Error(Engine::Str("TimeUtility.IsFirstTimeToday ", key, ": no setting component"));
        return false;
    }
    std::string text = settings->GetString(key, "");
    // With no stored text the date stays at the minimum, which matches no present day, so the
    // first call ever returns true.
    DateTime stored = DateTime::MinValue();
    if (!text.empty()) {
        if (auto parsed = DateTimeText::ParseJson(text)) {
            stored = *parsed;
        } else {
            Engine::Log::Warning(Engine::Str("TimeUtility.IsFirstTimeToday ", key, ": unreadable date '",
                                             text, "', counted as never"));
        }
    }
    DateTime now = DateTime::Now();
    // Any other date counts as a new day, a later one included, so moving the device clock back a
    // day gives true again. An unreadable text is replaced by the write below.
    if (IsSameDay(now, stored)) return false;
    settings->SetString(key, DateTimeText::ToJson(now));
    return true;
}

std::string TimeUtility::FormatCountdown(int64_t totalSeconds, TimeFormatType formatType,
                                         const std::string& placeholder, bool fillzero) {
    if (totalSeconds < 0) totalSeconds = 0;  // an ended countdown shows zeros, not "-1"
    // 93784 s gives 1 day, 26 total hours, 2 hours of the day, 184 seconds of the hour, 3 minutes
    // and 4 seconds; total minutes are 1563.
    const int64_t days = totalSeconds / 86400;
    const int64_t totalHours = totalSeconds / 3600;
    const int64_t hoursOfDay = totalHours - 24 * days;
    const int64_t secondsOfHour = totalSeconds - 86400 * days - 3600 * hoursOfDay;
    const int64_t minutesOfHour = secondsOfHour / 60;
    const int64_t seconds = secondsOfHour - 60 * minutesOfHour;
    const int64_t totalMinutes = 60 * totalHours + minutesOfHour;
    // Used by the HH layout alone, which rounds up from 31 full minutes: 5459 s (1:30:59) shows 1
    // and 5460 s shows 2.
    const int64_t extraHour = secondsOfHour > 1859 ? 1 : 0;
    // 864000 s is ten days, so the zero is added only while the day count has one digit; 35999 s
    // (9:59:59) does the same for total hours below.
    const bool daysPadded = fillzero && totalSeconds < 864000;
    auto small = [fillzero](int64_t v) { return Padded(v, fillzero && v <= 9); };

    std::vector<std::string> slots;
    switch (formatType) {
        case TimeFormatType::DD_HH_MM_SS:
            slots = {Padded(days, daysPadded), small(hoursOfDay), small(minutesOfHour), small(seconds)};
            break;
        case TimeFormatType::HH_MM_SS:
            slots = {Padded(totalHours, fillzero && totalSeconds <= 35999), small(minutesOfHour),
                     small(seconds)};
            break;
        case TimeFormatType::MM_SS:
            slots = {small(totalMinutes), small(seconds)};
            break;
        case TimeFormatType::DD_HH:
            // Whole hours: rounding up would show "4d 24h" in a day's last half hour.
            slots = {Padded(days, daysPadded), small(hoursOfDay)};
            break;
        case TimeFormatType::MM:
            slots = {small(totalMinutes)};
            break;
        case TimeFormatType::HH:
            slots = {std::to_string(totalHours + extraHour)};
            break;
        default:
            return "format error";
    }
    return CompositeFormat::Format(placeholder, slots);
}

}  // namespace DrelkGame
