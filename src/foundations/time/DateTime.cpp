/*
 * Converts between tick counts and calendar fields and does clamped arithmetic on them.
 * DaysFromCivil and Civil are inverse day-number calculations: the field constructor uses the
 * first, while Year, Month, Day and the text and Unix conversions use the second. Both
 * constructors keep the ticks within 0..MaxTicks, which the arithmetic relies on. Time zone rules
 * come from Engine::WallClock alone.
 */
#include "foundations/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/time/WallClock.h"

namespace DrelkGame {
namespace {

constexpr int64_t kDaysFrom0001To1970 = 719162;

// Rounds down where C++ division rounds toward zero: -1 by 400 gives -1, not 0. Dates before an
// era or before 1970 depend on it.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t ClampTicks(int64_t t) {
    return std::clamp<int64_t>(t, 0, DateTime::MaxTicks);
}

}  // namespace

int64_t DateTime::DaysFromCivil(int y, int m, int d) {
    // Days since 1970-01-01 of a proleptic Gregorian date, shifted to count from 0001-01-01.
    int64_t yy = static_cast<int64_t>(y) - (m <= 2 ? 1 : 0);
    int64_t era = FloorDiv(yy, 400);
    int64_t yoe = yy - era * 400;
    // Years are counted from March, which puts the leap day last. March 1 gives day 0 and April 1
    // gives (153 + 2) / 5 = 31.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + kDaysFrom0001To1970;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(ClampTicks(ticks)), m_Kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_Kind(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped first, since they decide the last day: 2023-02-31 becomes
    // 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);  // a leap second reads as :59
    millisecond = std::clamp(millisecond, 0, 999);
    m_Ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
              second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

void DateTime::Civil(int& year, int& month, int& day) const {
    int64_t z = DayNumber() - kDaysFrom0001To1970 + 719468;
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 0 is March and 10 is January, which belongs to the next
    // calendar year; hence the 1 added to the year below.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Saturate instead of overflowing; the result is clamped to the calendar's range anyway.
    int64_t t = m_Ticks;
    // Compared by subtraction so that the sum, which could overflow, is not formed first.
    if (ticks > 0 && t > MaxTicks - ticks) return DateTime(MaxTicks, m_Kind);
    if (ticks < 0 && t < -ticks) return DateTime(0, m_Kind);
    return DateTime(t + ticks, m_Kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    if (!(ticks == ticks)) return *this;  // NaN
    // The range is tested before the cast, because converting a double that int64_t cannot hold is
    // undefined.
    if (ticks > static_cast<double>(MaxTicks)) return DateTime(MaxTicks, m_Kind);
    if (ticks < -static_cast<double>(MaxTicks)) return DateTime(0, m_Kind);
    return AddTicks(static_cast<int64_t>(ticks));
}

DateTime DateTime::Now() {
    return FromUnixMicrosLocal(Engine::WallClock::UtcNowMicros());
}

DateTime DateTime::FromUnixMicrosLocal(int64_t unixMicros) {
    // Rounding down keeps micros in 0..999999 before 1970 too: -1 gives second -1 and 999999
    // microseconds.
    int64_t secs = FloorDiv(unixMicros, 1'000'000);
    int64_t micros = unixMicros - secs * 1'000'000;
    Engine::DateTimeParts p = Engine::WallClock::ToLocalParts(secs);
    DateTime whole(p.year, p.month, p.day, p.hour, p.minute, p.second, 0, DateTimeKind::Local);
    return whole.AddTicks(micros * 10);
}

int64_t DateTime::ToUnixMicrosLocal() const {
    int y, m, d;
    Civil(y, m, d);
    int64_t secs = Engine::WallClock::FromLocalParts(y, m, d, Hour(), Minute(), Second());
    // A microsecond is 10 ticks, so the last tick digit is dropped here and does not survive a
    // round trip through Unix time.
    return secs * 1'000'000 + (m_Ticks % TicksPerSecond) / 10;
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", y, m, d, Hour(), Minute(), Second(),
                  Millisecond());
    return buf;
}

}  // namespace DrelkGame
