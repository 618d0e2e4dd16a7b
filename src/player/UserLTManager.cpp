/*
 * Turns the stored activation text into a day count that starts at 1. RecordActivateTime writes
 * the text, ActivateTime reads it back through ParseActivateDate, and LT subtracts the day
 * numbers. Nothing is cached, so each call reads the preferences again.
 */
#include "player/UserLTManager.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/time/DateTimeText.h"
#include "player/util/IntText.h"
#include "shell/constant/Constant.h"

namespace DrelkGame {

std::optional<DateTime> UserLTManager::ParseActivateDate(const std::string& text) {
    // The parsed ticks are kept as they are and only the kind is set to Local; no zone conversion
    // takes place.
    if (std::optional<DateTime> iso = DateTimeText::ParseJson(text))
        return DateTime(iso->Ticks(), DateTimeKind::Local);
    std::optional<int64_t> ticks = IntText::ParseInt64(text);
    // The range is checked before a DateTime is built from the number.
    if (ticks && *ticks > 0 && *ticks <= DateTime::MaxTicks) return DateTime(*ticks, DateTimeKind::Local);
    return std::nullopt;
}

void UserLTManager::RecordActivateTime() {
    std::string json = DateTimeText::ToJson(DateTime::Now());
    // The JSON string form without its quotes.
    if (json.size() >= 2 && json.front() == '"' && json.back() == '"') json = json.substr(1, json.size() - 2);
    Engine::Preferences::SetString(Constant::Setting::ActivateDate, json);
}

DateTime UserLTManager::ActivateTime() {
    const std::string text = Engine::Preferences::GetString(Constant::Setting::ActivateDate, "");
    if (std::optional<DateTime> time = text.empty() ? std::nullopt : ParseActivateDate(text)) return *time;
    if (!text.empty())
        Engine::Log::Warning(Engine::Str("UserLTManager: \"", Constant::Setting::ActivateDate,
                                         "\" holds no date (", text, "); counting from now"));
    return DateTime::Now();
}

int UserLTManager::LT() {
    const int64_t days = DateTime::Now().DayNumber() - ActivateTime().DayNumber();
    // An activation later than now, as after a clock set back, gives a negative difference: -2
    // becomes 0 and the result is 1.
    return static_cast<int>(std::max<int64_t>(days, 0)) + 1;
}

}  // namespace DrelkGame
