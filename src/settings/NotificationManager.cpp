/*
 * Schedules the table's notifications when the game is paused and, on return, reports the one that
 * was tapped and cancels the rest. A pause first reads the player's current LT, which the gates
 * and the fire times both use, then picks one variant per id, passes it through CanSend and
 * GenerateFireTime and hands it to the service. A delivery comes back through the Received
 * handler, which raises the counters that the next pause reads. The payload's id and type tie
 * these steps together.
 */
#include "settings/NotificationManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "foundations/time/DateTimeText.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/UserLTManager.h"
#include "player/lives/EnergyCDManager.h"
#include "services/ServiceLocator.h"
#include "services/notifications/NotificationService.h"
#include "settings/NotificationScheduleUtil.h"
#include "tracking/GameEventTracker.h"

namespace DrelkGame {

namespace {

// Packs a time into one number whose order is the order of the day: 9:30:01 gives 93001. Good for
// comparing only, as the difference of two keys is not a duration.
int Key(int hour, int minute, int second) {
    return hour * 10000 + minute * 100 + second;
}
int NowKey(const DateTime& now) {
    return Key(now.Hour(), now.Minute(), now.Second());
}
// Table times are written as HHMM: 2130 splits into 21 and 30 and gives 213000.
int HhmmKey(int hhmm) {
    return Key(hhmm / 100, hhmm % 100, 0);
}
// Counts from the day's midnight and drops the seconds: minute 630 is 10:30:00.
DateTime AtMinute(const DateTime& day, int64_t minuteOfDay) {
    return DateTime(day.Date().Ticks() + minuteOfDay * DateTime::TicksPerMinute, DateTimeKind::Local);
}
DateTime AddDays(const DateTime& t, int days) {
    return t.AddTicks(int64_t(days) * DateTime::TicksPerDay);
}

}  // namespace

int NotificationManager::CompareTime(int hourA, int minuteA, int secondA, int hourB, int minuteB,
                                     int secondB) {
    const int a = Key(hourA, minuteA, secondA), b = Key(hourB, minuteB, secondB);
    return a > b ? 1 : a < b ? -1 : 0;
}

void NotificationManager::Start() {
    // A second Start must not subscribe again, or each delivery would be counted twice.
    if (m_Received) return;
    Engine::Ref<NotificationManager> self(this);
    m_Received =
        Services::ServiceLocator::Notifications().Received.Add([self](const Services::LocalNotification& n) {
            if (self) self->OnNotificationReceived(n);
        });
}

void NotificationManager::OnDestroy() {
    if (m_Received) Services::ServiceLocator::Notifications().Received.Remove(*m_Received);
    // Clearing the handle lets a later Start subscribe again.
    m_Received.reset();
}

void NotificationManager::OnApplicationPause(bool pause) {
    Engine::Log::Info(Engine::Str("NotiMgr_OnApplicationPause, pause=", pause ? "True" : "False"));
    if (pause) {
        SendNotification();
    } else {
        // The tapped notification is read before anything is cancelled, so its click is reported
        // whatever the cancelling does to it.
        OnLandPage();
        CleanNotification();
    }
}

void NotificationManager::SendNotification() {
    // Must come first: CanSend and GenerateFireTime compare rows with the m_CurrentLT it sets.
    // When it fails, nothing is scheduled for this pause.
    if (!CheckActiveTime()) return;
    RegisterChannel();
    CheckAndSendNotificationInternal();
    // CanSend may have started a new daily count in the preferences; the system may end a paused
    // game, so they are written out now.
    if (!Engine::Preferences::Save()) Engine::Log::Error("NotiMgr: the notification counters were not saved");
}

bool NotificationManager::CheckActiveTime() {
    try {
        m_ActivateTime = UserLTManager::ActivateTime();
        m_CurrentLT = UserLTManager::LT();
        Engine::Log::Info(Engine::Str("NotiMgr_CheckActiveTime, ActivateTime=", m_ActivateTime.ToString(),
                                      ", CurrentLT=", m_CurrentLT));
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Warning(e.what());
        return false;
    }
}

// A table text that is a number is a dictionary key: the player reads it in the game's language.
std::string NotificationManager::Text(const std::string& text) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Digits only: "39201" is looked up, while "5 lives left" is shown as it stands. Empty text
    // needs its own test, because the search finds no other character in it either.
    const bool key = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!key || !localization || !localization->HasRawString(text)) return text;
    return localization->GetString(text);
}

void NotificationManager::RegisterChannel() {
    std::string description = Text(kChannelDescriptionKey);
    // Text gives the key back when the dictionary lacks it, so an unchanged key means the fixed
    // description is needed.
    if (description == kChannelDescriptionKey) description = kChannelDescription;
    Services::ServiceLocator::Notifications().RegisterChannel(
        {kChannelId, kChannelName, description, Services::NotificationImportance::Default});
}

// Calls the action once per notification id, in the order the ids first appear in the table, with
// the variant whose turn it is. Without the table it does nothing.
void NotificationManager::ForEachNotification(const std::function<void(const DRNotification&)>& action) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<DRNotification>() : nullptr;
    if (!table) return;
    std::vector<int> order;
    std::map<int, std::vector<const DRNotification*>> groups;
    for (const DRNotification* row : table->GetAllDataRows()) {
        auto& group = groups[row->NotificationId()];
        // The map sorts by id, so the table's order is kept apart.
        if (group.empty()) order.push_back(row->NotificationId());
        group.push_back(row);
    }
    for (int id : order) {
        const auto& group = groups[id];
        // With three variants, a counter of 4 picks index 1. A negative saved value is raised to
        // 0, since its cast to size_t would pick an unrelated variant.
        const int counter = std::max(0, Engine::Preferences::GetInt(IndexKey(id), 0));
        action(*group[size_t(counter) % group.size()]);
    }
}

// Window rows (type 1) are sent on their own merits. Delay rows (type 2) compete: they are
// gathered by delay first, and each delay sends one row at most.
void NotificationManager::CheckAndSendNotificationInternal() {
    std::vector<int> keys;
    std::map<int, std::vector<const DRNotification*>> buckets;
    ForEachNotification([&](const DRNotification& row) {
        if (row.ScheduleType() == 1) {
            TrySendNotification(row);
        } else if (row.ScheduleType() == 2) {
            const int delay = NotificationScheduleUtil::GetDelayMinutes(row);
            auto& bucket = buckets[delay];
            if (bucket.empty()) keys.push_back(delay);
            bucket.push_back(&row);
        }
    });
    for (int key : keys) {
        auto& rows = buckets[key];
        // Highest priority first; the stable sort leaves equal priorities in the order they were
        // gathered.
        std::stable_sort(rows.begin(), rows.end(), [](const DRNotification* a, const DRNotification* b) {
            return NotificationScheduleUtil::GetPriority(*a) > NotificationScheduleUtil::GetPriority(*b);
        });
        // With priorities 5 and 3 in one bucket, 3 is tried only if 5 was refused.
        for (const DRNotification* row : rows)
            if (TrySendNotification(*row)) break;
    }
}

bool NotificationManager::TrySendNotification(const DRNotification& row) {
    if (!CanSend(row)) return false;
    std::optional<DateTime> fire = GenerateFireTime(row);
    if (!fire) return false;
    Engine::Log::Info(Engine::Str("NotiMgr_SendNotification, Id=", row.NotificationId()));
    NotifiLandData payload{row.NotificationId(), row.Land(), kNotiType};
    Services::LocalNotification n;
    // The notification id, not the row's: variants share it, so CancelIfPending finds whichever
    // one was scheduled.
    n.id = row.NotificationId();
    n.channelId = kChannelId;
    n.title = Text(row.Title());
    n.text = Text(row.Body());
    // The service takes whole seconds, so the microseconds are divided down.
    n.fireTimeUtcSeconds = fire->ToUnixMicrosLocal() / 1'000'000;
    n.intentData = payload.ToJson();
    Services::ServiceLocator::Notifications().Schedule(n);
    return true;
}

// Decides whether a row may be scheduled now. It also writes: the first check of a limited id on a
// new day restarts its daily count.
bool NotificationManager::CanSend(const DRNotification& row) {
    // 0 means no limit. At LT 4 a row for 3 is over, while one for 6 passes and is scheduled two
    // days ahead.
    if (row.LtLimit() != 0 && row.LtLimit() < m_CurrentLT) return false;
    const DateTime now = DateTime::Now();
    if (row.ScheduleType() == 1) {
        if (row.ScheduleValue1() > row.ScheduleValue2()) {
            Engine::Log::Error(Engine::Str("NotiMgr: notification ", row.NotificationId(), " (row ", row.Id(),
                                           ") has a window that starts after it ends (", row.ScheduleValue1(),
                                           "-", row.ScheduleValue2(), "); not scheduled"));
            return false;
        }
        // The row's own day is today and its window has ended; GenerateFireTime would add no days
        // and give a time in the past.
        if (row.LtLimit() == m_CurrentLT && NowKey(now) >= HhmmKey(row.ScheduleValue2())) return false;
    }
    if (row.LimitPerDay() > 0) {
        const int id = row.NotificationId();
        std::optional<DateTime> stored;
        if (Engine::Preferences::HasKey(DateKey(id)))
            stored = DateTimeText::ParseJson(Engine::Preferences::GetString(DateKey(id)));
        // The count holds only for its stored date. A missing, unreadable or different date starts
        // again from 0. Scheduling does not raise the count; RecordShown does.
        if (stored && stored->Date() == now.Date()) {
            if (Engine::Preferences::GetInt(TimesKey(id), 0) >= row.LimitPerDay()) return false;
        } else {
            Engine::Preferences::SetString(DateKey(id), DateTimeText::ToJson(now));
            Engine::Preferences::SetInt(TimesKey(id), 0);
        }
    }
    if (row.Condition() == "full_live") {
        std::optional<DateTime> fire = GenerateFireTime(row);
        // The lives are checked for the moment the notification would appear, not for now.
        return fire && EnergyCDManager::Instance().CheckIfFullLive(*fire);
    }
    return true;
}

std::optional<DateTime> NotificationManager::GenerateFireTime(const DRNotification& row) {
    const DateTime now = DateTime::Now();
    DateTime fire;
    if (row.ScheduleType() == 2) {
        if (row.Condition() == "reach_full_live") {
            // Both sides are seconds, the table's value being minutes: a span of 1200 with a value
            // of 30 waits 1800.
            const double span = std::max<double>(EnergyCDManager::Instance().GetFullLiveSpan(),
                                                 double(row.ConditionValue()) * 60.0);
            fire = AlignToHalfPast(now.AddSeconds(span));
        } else {
            fire = now.AddSeconds(double(NotificationScheduleUtil::GetDelayMinutes(row)) * 60.0);
        }
    } else {
        const int s = row.ScheduleValue1(), e = row.ScheduleValue2();
        if (s > e) return std::nullopt;
        const int startKey = HhmmKey(s), endKey = HhmmKey(e), nowKey = NowKey(now);
        const int endMinute = (e / 100) * 60 + e % 100;
        int minute = (s / 100) * 60 + s % 100;
        // Today's window is over once its end minute has come.
        const bool passed = nowKey >= endKey;
        // The window is open now, so the draw starts at the next minute. At 20:15:40 in a
        // 2000-2130 window, minute becomes 1216 and range 74, giving 20:16 to 21:30. A row for a
        // later LT keeps its whole window.
        if ((row.LtLimit() == m_CurrentLT && nowKey > startKey && !passed) ||
            (row.LtLimit() == 0 && startKey < nowKey && !passed))
            minute = now.Hour() * 60 + now.Minute() + 1;
        const int range = std::max(0, endMinute - minute);
        int r = s_Draw ? s_Draw(range) : Engine::Random::Range(0, range + 1);
        // Keeps a replaced draw inside the window too.
        r = std::clamp(r, 0, range);
        fire = AtMinute(now, minute + r);
        // One rule sets the day, in this order: a row's LT limit, then its added days, then
        // tomorrow if today's window has ended. A limit of 5 at LT 3 adds two days.
        if (row.LtLimit() != 0)
            fire = AddDays(fire, row.LtLimit() - m_CurrentLT);
        else if (row.Condition() == "addition_day")
            fire = AddDays(fire, row.ConditionValue());
        else if (passed)
            fire = AddDays(fire, 1);
    }
    Engine::Log::Info(
        Engine::Str("NotiMgr_GenerateFireTime=", fire.ToString(), ", Id=", row.NotificationId()));
    return fire;
}

// Moves times strictly between 9:30 and 10:30 to 10:30, and those strictly between 21:30 and 22:30
// to 22:30, on the same day. 9:30:00 itself stays.
DateTime NotificationManager::AlignToHalfPast(const DateTime& time) {
    const int key = NowKey(time);
    if (key >= 93001 && key <= 102999) return AtMinute(time, 10 * 60 + 30);
    if (key >= 213001 && key <= 222999) return AtMinute(time, 22 * 60 + 30);
    return time;
}

void NotificationManager::CleanNotification() {
    // Cancelling goes by id, so it does not matter which variant the rotation gives here.
    ForEachNotification([this](const DRNotification& row) { CancelIfPending(row.NotificationId()); });
    CancelIfPending(kExtraId);
}

void NotificationManager::CancelIfPending(int id) {
    auto& service = Services::ServiceLocator::Notifications();
    const auto status = service.Status(id);
    // Delivered ones are cancelled as well, not just those still waiting.
    if (status != Services::NotificationStatus::Scheduled &&
        status != Services::NotificationStatus::Delivered)
        return;
    service.Cancel(id);
    Engine::Log::Info(Engine::Str("NotiMgr_CleanNotification, id=", id));
}

const DRNotification* NotificationManager::FindNotification(int id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    const auto* table = tables ? tables->GetDataTable<DRNotification>() : nullptr;
    if (!table) return nullptr;
    // Variants share an id and the first row wins, so RecordShown takes the daily limit from that
    // row.
    for (const DRNotification* row : table->GetAllDataRows())
        if (row->NotificationId() == id) return row;
    return nullptr;
}

void NotificationManager::OnNotificationReceived(const Services::LocalNotification& delivered) {
    if (delivered.intentData.empty()) return;
    Engine::Log::Info(Engine::Str("NotiMgr_OnNotificationReceived, data=", delivered.intentData));
    std::optional<NotifiLandData> payload = NotifiLandData::Parse(delivered.intentData);
    if (!payload) {
        Engine::Log::Warning(
            "NotiMgr: a delivered notification's data is not a notification payload; ignored");
        return;
    }
    // Payloads of another type are neither counted nor tracked.
    if (payload->noti_type != kNotiType) return;
    RecordShown(*payload);
    GameEventTracker::TrackNotificationStatus("normal", std::to_string(payload->id), "show");
}

void NotificationManager::RecordShown(const NotifiLandData& payload) {
    const DRNotification* row = FindNotification(payload.id);
    if (!row) return;
    if (row->LimitPerDay() > 0)
        Engine::Preferences::SetInt(TimesKey(payload.id),
                                    Engine::Preferences::GetInt(TimesKey(payload.id), 0) + 1);
    // The rotation moves on when a notification is shown, not when it is scheduled, so pausing
    // repeatedly without a delivery offers the same variant again.
    Engine::Preferences::SetInt(IndexKey(payload.id),
                                Engine::Preferences::GetInt(IndexKey(payload.id), 0) + 1);
    if (!Engine::Preferences::Save()) Engine::Log::Error("NotiMgr: the notification counters were not saved");
}

void NotificationManager::OnLandPage() {
    std::optional<Services::LocalNotification> last = Services::ServiceLocator::Notifications().LastIntent();
    if (!last || last->intentData.empty()) return;
    Engine::Log::Info(Engine::Str("NotiMgr_OnLandPage, data=", last->intentData));
    std::optional<NotifiLandData> payload = NotifiLandData::Parse(last->intentData);
    if (payload && payload->noti_type == kNotiType) HandleLanding(*payload);
}

void NotificationManager::HandleLanding(const NotifiLandData& payload) {
    // Uses the same kind and id as the "show" event, so clicks can be set against deliveries.
    GameEventTracker::TrackNotificationStatus("normal", std::to_string(payload.id), "click");
}

}  // namespace DrelkGame
