#pragma once
// A text pattern of the player's dictionary by its key, with the English pattern while no
// dictionary holds the key (a dictionary still loading, a test without one), so durations and
// units written in code read in the player's language: "{0} Min.", not "{0}min".
#include <initializer_list>
#include <string>
#include <string_view>

namespace DrelkGame {

class LocalizedPattern {
  public:
    static std::string Get(std::string_view key, std::string_view english);
    // The pattern with "{n}" filled by args[n].
    static std::string Format(std::string_view key, std::string_view english,
                              std::initializer_list<std::string> args);

    // Units and countdowns that code writes.
    static constexpr const char* kMinutes = "39402";             // "{0}min"
    static constexpr const char* kHours = "39403";               // "{0}h"
    static constexpr const char* kHoursMinutes = "39404";        // "{0}h{1}min"
    static constexpr const char* kSeconds = "39501";             // "{0}s"
    static constexpr const char* kDaysHours = "39502";           // "{0}d {1}h"
    static constexpr const char* kDaysHoursShort = "39517";      // "{0}d{1}h"
    static constexpr const char* kShortMinutes = "39503";        // "{0}m", a badge's minutes
    static constexpr const char* kShortHoursMinutes = "39504";   // "{0}h{1}m"
    static constexpr const char* kPercentOff = "30265";          // "{0}% OFF"
    static constexpr const char* kPercentOffTwoLines = "39505";  // "{0}%\nOFF"
    // "{0}d {1}h": the countdown pattern from a day on.
    static std::string DaysHours() { return Get(kDaysHours, "{0}d {1}h"); }
    // A discount label of the shop table, whose two characters backslash and n break its line:
    // "50%\\nOFF" as the player's language says it (on two lines when the table breaks it), any
    // other label ("-50%", "x2") as written.
    static std::string Discount(const std::string& tableText);
};

}  // namespace DrelkGame
