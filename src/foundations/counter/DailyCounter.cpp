#include "foundations/counter/DailyCounter.h"

#include <climits>
#include <utility>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/IRealTimeSource.h"
#include "foundations/time/TimeUtility.h"

namespace DrelkGame {

DailyCounter::DailyCounter(std::string key_, bool exceptFirstDay_, bool isServerTime_)
    : key(std::move(key_)), exceptFirstDay(exceptFirstDay_), isServerTime(isServerTime_) {}

void DailyCounter::StoreToday() {
    std::string dateKey = DateKey();
    if (!isServerTime) {
        Engine::Preferences::SetString(dateKey, DateTimeText::ToTicksText(DateTime::Now()));
        return;
    }
    IRealTimeSource* clock = IRealTimeSource::Current();
    if (!clock) {
        Engine::Log::Warning(Engine::Str("DailyCounter ", key, ": no server clock, day not stored"));
        return;
    }
    // Stored when the server time is known: at once, or once the request ends (0 on failure).
    clock->GetRealTime(
        [dateKey](int64_t ticks) { Engine::Preferences::SetString(dateKey, std::to_string(ticks)); }, false);
}

int DailyCounter::GetCount() {
    if (exceptFirstDay && !Engine::Preferences::HasKey(DateKey())) {
        Engine::Preferences::SetInt(TimesKey(), FirstDayMarker);
        StoreToday();
    }
    std::string text = Engine::Preferences::GetString(DateKey(), "0");
    auto ticks = DateTimeText::ParseTicks(text);
    if (!ticks)
        Engine::Log::Warning(Engine::Str("DailyCounter ", key, ": unreadable day '", text, "', reads as 0"));
    // A day of 0 means "never stored" (or a failed server time): it is no day at all, also while
    // the server time is unknown (0 as well).
    bool hasDay = ticks && *ticks > 0;
    DateTime stored = DateTimeText::FromTicksText(text);
    if (isServerTime) {
        IRealTimeSource* clock = IRealTimeSource::Current();
        int64_t server = clock ? clock->GetRealTime(nullptr, false) : 0;  // asks the server when unknown
        if (!hasDay || server <= 0 || !TimeUtility::IsSameDay(stored, DateTime(server, DateTimeKind::Local)))
            return 0;
    } else if (!hasDay || !TimeUtility::IsToday(stored)) {
        return 0;
    }
    return Engine::Preferences::GetInt(TimesKey(), 0);
}

void DailyCounter::Increase() {
    int count = GetCount();
    Engine::Preferences::SetInt(TimesKey(), count < INT_MAX ? count + 1 : count);
    StoreToday();
}

}  // namespace DrelkGame
