/*
 * Saves the time and the online seconds whenever the app pauses or quits, and compares the saved
 * times with the clock after a start or a return. Start and OnApplicationPause both lead to
 * StartCheck, which waits a second in a coroutine before FinishCheck reads the records and
 * dispatches the notice. lastState ties the two paths together, so that a return is checked only
 * after a pause and Start does not repeat a check already begun.
 */
#include "boot/offline/GameOfflineManager.h"

#include <cstdio>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "shell/bus/BusEventNames.h"
#include "shell/bus/StringEventBus.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Preferences;
using Engine::Str;

std::string GameOfflineManager::FormatDateTime(const DateTime& local) {
    char text[32];
    // The text takes 19 characters and the terminator, as in "03/07/2024 09:05:02". Zero padding
    // gives each field the fixed place that ParseDateTime reads.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.Month(), local.Day(),
                  local.Year(), local.Hour(), local.Minute(), local.Second());
    return text;
}

std::optional<DateTime> GameOfflineManager::ParseDateTime(const std::string& text) {
    // A '0' in the pattern stands for any digit, and every other character must match exactly. The
    // size minus 1 leaves out the terminator.
    static constexpr char kPattern[] = "00/00/0000 00:00:00";
    if (text.size() != sizeof kPattern - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == '0' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    // Needs no checks of its own, since the loop above has proved the digits: field(6, 4) of
    // "03/07/2024 09:05:02" gives 2024.
    auto field = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int month = field(0, 2), day = field(3, 2), year = field(6, 4);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // The month is tested before DaysInMonth uses it. 02/29/2024 passes, while 02/29/2023 is
    // refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

void GameOfflineManager::Awake() {
    if (!s_Instance) s_Instance = this;
}

void GameOfflineManager::Start() {
    if (lastState == OfflineTrackerState::Close) StartCheck();
}

void GameOfflineManager::OnApplicationPause(bool paused) {
    if (paused) {
        RecordStop();
        lastState = OfflineTrackerState::Pause;
    } else if (lastState == OfflineTrackerState::Pause) {
        StartCheck();
    }
}

void GameOfflineManager::OnApplicationQuit() {
    RecordStop();
}

int GameOfflineManager::TotalOnlineSeconds() const {
    return Preferences::GetInt(TOTAL_ONLINE_TIMES, 0);
}

void GameOfflineManager::SetTotalOnlineSeconds(int seconds) {
    Preferences::SetInt(TOTAL_ONLINE_TIMES, seconds);
}

// The engine writes the preferences right after the pause and quit notices.
void GameOfflineManager::RecordStop() {
    Preferences::SetString(LAST_STOP_TIME, FormatDateTime(DateTime::Now()));
    AccumulateOnlineTime();
}

// Adds only the time since the last mark, so a quit right after a pause does not count twice. With
// 100 seconds stored and the mark at 0, a stop at second 30 stores 130; a stop at second 50
// carries 130 - 30 = 100 and stores 150.
void GameOfflineManager::AccumulateOnlineTime() {
    int carried = TotalOnlineSeconds() - lastOnlineMark;
    // A stored total below the mark, for example after the records were cleared, counts as nothing
    // carried.
    if (carried < 0) carried = 0;
    const int now = static_cast<int>(Engine::Time::timeAsDouble());
    lastOnlineMark = now;
    SetTotalOnlineSeconds(now + carried);
}

void GameOfflineManager::StartCheck() {
    StartCoroutine(CheckOfflineTime());
    lastState = OfflineTrackerState::Open;
}

Engine::Coroutine GameOfflineManager::CheckOfflineTime() {
    co_await Engine::WaitForSeconds(1.0f);
    FinishCheck();
}

void GameOfflineManager::FinishCheck() {
    const DateTime now = DateTime::Now();
    if (!Preferences::HasKey(FIRST_ENTER_TIME)) {
        Preferences::SetString(FIRST_ENTER_TIME, FormatDateTime(now));
        // Written once in a lifetime: keep it even if the app is killed before its next pause.
        Preferences::Save();
    }
    // Without a recorded stop, as on the first run, there is no span to announce. The first entry
    // has already been saved above.
    if (!Preferences::HasKey(LAST_STOP_TIME)) return;

    const std::string lastText = Preferences::GetString(LAST_STOP_TIME);
    const std::optional<DateTime> lastStop = ParseDateTime(lastText);
    if (!lastStop) {
        // Rewritten at the next stop; until then the span is unknown.
        Log::Warning(
            Str("GameOfflineManager: unreadable ", LAST_STOP_TIME, " \"", lastText, "\"; no offline notice"));
        return;
    }
    const std::string firstText = Preferences::GetString(FIRST_ENTER_TIME);
    if (const std::optional<DateTime> first = ParseDateTime(firstText)) {
        allTimeSinceFirstTime = TickSpan(now.Ticks() - first->Ticks());
    } else {
        // An entry that cannot be read would stay unreadable for ever: it starts again from now.
        Log::Warning(Str("GameOfflineManager: unreadable ", FIRST_ENTER_TIME, " \"", firstText,
                         "\"; written again from now"));
        Preferences::SetString(FIRST_ENTER_TIME, FormatDateTime(now));
        allTimeSinceFirstTime = TickSpan(0);
    }

    OfflineTimeEventArgs args;
    // A stop at 10:00:00 and a check at 10:05:00 give 300 seconds, or 3,000,000,000 ticks. The
    // second waited before the check is part of the span.
    args.OfflineTime = TickSpan(now.Ticks() - lastStop->Ticks());
    StringEventBus::Instance().Dispatch(BusEventNames::OfflineTimesNoticeEvent,
                                        BusEventSender(static_cast<GameOfflineManager*>(this)), &args);
}

}  // namespace DrelkGame
