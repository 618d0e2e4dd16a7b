#pragma once
// The player's first activation time, kept in the engine's preferences under "ActivateDate" as the
// decimal ticks of the local date-time.
#include <cstdint>
#include <string>
#include <system_error>
#include <charconv>

#include "engine/io/Preferences.h"
#include "foundations/time/DateTime.h"

namespace DrelkGame {

class UserLTManager {
public:
    static constexpr const char* kActivateDate = "ActivateDate";

    static void RecordActivateTime() {
        Engine::Preferences::SetString(kActivateDate, std::to_string(DateTime::Now().Ticks()));
    }
    // The stored time; now when nothing readable is stored.
    static DateTime ActivateTime() {
        std::string text = Engine::Preferences::GetString(kActivateDate, "");
        int64_t ticks = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || ticks < 0) return DateTime::Now();
        return DateTime(ticks);
    }
};

}  // namespace DrelkGame
