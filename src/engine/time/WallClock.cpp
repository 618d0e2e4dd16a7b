/*
 * Converts between Unix seconds and calendar fields through the C library, in UTC or the local
 * zone, and reads and writes ISO 8601 text. The current time comes from CurrentClock(), so a
 * manual clock drives it too, while the zone is the process's own setting. Conversions in both
 * directions pass through FromTm and ToTm, which hold the field shifts.
 */
#include "engine/time/WallClock.h"

#include <cstdio>
#include <ctime>

#include "engine/time/Clock.h"

namespace Engine {
namespace {
// tm counts years from 1900, and months and days of the year from 0. It has no unit below seconds,
// so millisecond stays 0.
DateTimeParts FromTm(const std::tm& t, int64_t offset) {
    DateTimeParts p;
    p.year = t.tm_year + 1900;
    p.month = t.tm_mon + 1;
    p.day = t.tm_mday;
    p.hour = t.tm_hour;
    p.minute = t.tm_min;
    p.second = t.tm_sec;
    p.dayOfWeek = t.tm_wday;
    p.dayOfYear = t.tm_yday + 1;
    p.utcOffsetSeconds = offset;
    return p;
}

std::tm ToTm(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}
}  // namespace

int64_t WallClock::UtcNowMicros() {
    return CurrentClock().UtcMicros();
}
int64_t WallClock::UtcNowMillis() {
    int64_t us = UtcNowMicros();
    // Rounds down, where plain division would round towards zero: -1 us gives -((1 + 999) / 1000)
    // = -1 ms, not 0.
    return us >= 0 ? us / 1000 : -((-us + 999) / 1000);
}
int64_t WallClock::UtcNowSeconds() {
    int64_t us = UtcNowMicros();
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

DateTimeParts WallClock::ToUtcParts(int64_t s) {
    std::time_t t = static_cast<std::time_t>(s);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return FromTm(tm, 0);
}

DateTimeParts WallClock::ToLocalParts(int64_t s) {
    std::time_t t = static_cast<std::time_t>(s);
    std::tm tm{};
    localtime_r(&t, &tm);
    return FromTm(tm, tm.tm_gmtoff);
}

int64_t WallClock::FromUtcParts(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm = ToTm(year, month, day, hour, minute, second);
    return static_cast<int64_t>(timegm(&tm));
}

int64_t WallClock::FromLocalParts(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm = ToTm(year, month, day, hour, minute, second);
    tm.tm_isdst = -1;  // the zone's rules tell whether summer time applies
    return static_cast<int64_t>(std::mktime(&tm));
}

void WallClock::ReloadZone() {
    tzset();
}

bool WallClock::ParseIso8601(const std::string& text, int64_t& out) {
    int y, mo, d, h = 0, mi = 0, se = 0;
    char rest[16] = {0};
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%15s", &y, &mo, &d, &h, &mi, &se, rest);
    if (n < 3) return false;
    // A bare date must be exactly ten characters, so 2026-1-5 is refused, as is a T with nothing
    // after it.
    if (n == 3 && text.size() != 10) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 60)
        return false;
    int64_t offset = 0;
    std::string r = rest;
    // Without a zone suffix (n == 6) the offset stays 0 and the time counts as UTC.
    if (n == 7) {
        if (r == "Z") {
            offset = 0;
        } else {
            int oh = 0, om = 0;
            char sign = r.empty() ? 0 : r[0];
            if ((sign != '+' && sign != '-') || std::sscanf(r.c_str() + 1, "%2d:%2d", &oh, &om) != 2)
                return false;
            offset = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
        }
    } else if (n != 6 && n != 3) {
        return false;
    }
    // Local time minus its offset is UTC: 05:33 at +01:00 has offset 3600 and becomes 04:33. The
    // result is written only here, so a false return leaves it untouched.
    out = FromUtcParts(y, mo, d, h, mi, se) - offset;
    return true;
}

std::string WallClock::FormatIso8601Utc(int64_t s) {
    auto p = ToUtcParts(s);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buf;
}

}  // namespace Engine
