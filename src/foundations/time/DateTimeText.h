#pragma once
// The two text forms saved date-times take: decimal ticks (the preferences' day and moment keys)
// and the JSON date-time string of the once-a-day flags. Both must read back what earlier
// versions wrote.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace DrelkGame {

class DateTimeText {
  public:
    // Decimal ticks, e.g. "638450000000000000".
    static std::string ToTicksText(const DateTime& time);
    // A signed 64-bit decimal integer (surrounding blanks allowed); nullopt when it is not one.
    static std::optional<int64_t> ParseTicks(std::string_view text);
    // The date-time of a ticks text; 0001-01-01 00:00:00 when the text does not parse.
    static DateTime FromTicksText(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

    // A JSON string of a local date-time: "\"2024-03-05T10:20:30.1234567+01:00\"" (fraction digits
    // without trailing zeros, none for a whole second; offset of the device zone at that moment).
    static std::string ToJson(const DateTime& local);
    // ISO 8601 date-time, with or without the JSON quotes, fraction and offset ("Z", "+hh:mm",
    // "+hhmm"). The calendar fields are kept as written: no zone conversion.
    static std::optional<DateTime> ParseJson(std::string_view text);
};

}  // namespace DrelkGame
