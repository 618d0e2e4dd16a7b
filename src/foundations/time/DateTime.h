#pragma once
// A calendar date and wall-clock time in 100-nanosecond ticks since 0001-01-01 00:00:00 on its own
// clock (proleptic Gregorian). Saved local date-times are these ticks as decimal text, so the
// arithmetic here must stay exact to the tick.
#include <cstdint>
#include <string>

namespace DrelkGame {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

    constexpr DateTime() = default;
    // Ticks outside 0001..9999 are clamped to the nearest end.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Out-of-range fields are clamped (month 1..12, day 1..days of the month, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    // The device's local date-time now, under the zone's rules at this instant.
    static DateTime Now();
    // The local wall-clock date-time of a UTC instant (microseconds since 1970), by the zone's
    // rules in force at that instant.
    static DateTime FromUnixMicrosLocal(int64_t unixMicros);
    // The UTC instant this date-time names when read as local wall-clock time. A local time that a
    // zone change skips or repeats resolves as the C library does.
    int64_t ToUnixMicrosLocal() const;

    int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TicksPerMillisecond % 1000); }
    // The date part at 00:00:00, same kind.
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TicksPerDay, m_Kind); }
    // Days since 0001-01-01.
    int64_t DayNumber() const { return m_Ticks / TicksPerDay; }

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;

    // "yyyy-MM-dd HH:mm:ss.fff"
    std::string ToString() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_Ticks == b.m_Ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.m_Ticks <=> b.m_Ticks; }

    // Days from 0001-01-01 to a calendar date (no range checks).
    static int64_t DaysFromCivil(int year, int month, int day);
    static int DaysInMonth(int year, int month);

  private:
    void Civil(int& year, int& month, int& day) const;

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

}  // namespace DrelkGame
