#pragma once
// The device's wall clock in UTC and in local time under the zone's rules (daylight saving
// included). All seconds are 64-bit.
#include <cstdint>
#include <string>

namespace Engine {

struct DateTimeParts {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;             // 0 = Sunday
    int dayOfYear = 1;             // 1..366
    int64_t utcOffsetSeconds = 0;  // local minus UTC at that instant
};

class WallClock {
  public:
    static int64_t UtcNowSeconds();
    static int64_t UtcNowMillis();
    static int64_t UtcNowMicros();
    // Calendar parts of a UTC instant, in UTC or in the local zone.
    static DateTimeParts ToUtcParts(int64_t unixSeconds);
    static DateTimeParts ToLocalParts(int64_t unixSeconds);
    static DateTimeParts LocalNow() { return ToLocalParts(UtcNowSeconds()); }
    // Inverse conversions. A local time that a zone change skips or repeats resolves as the C
    // library does (the earlier instant for repeats).
    static int64_t FromUtcParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int64_t FromLocalParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int64_t LocalOffsetSeconds(int64_t unixSeconds) {
        return ToLocalParts(unixSeconds).utcOffsetSeconds;
    }
    // Re-reads the TZ setting (tests switch zones with setenv("TZ", ...)).
    static void ReloadZone();
    // "2026-12-30T05:33:00Z" and "2026-12-30T05:33:00+01:00" style texts; false when malformed.
    static bool ParseIso8601(const std::string& text, int64_t& unixSeconds);
    static std::string FormatIso8601Utc(int64_t unixSeconds);
};

}  // namespace Engine
