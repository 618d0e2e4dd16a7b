/*
 * Works out which seven-day phase the player is in and whether its pack is still for sale. Init
 * loads the saved records, then takes the day number from the stored first day, and phase, shop
 * row, look and block end all follow from that number. ShowIconId records a phase when its offer
 * is first shown, and SuccPurchase marks it sold, which makes IsEnable refuse it. The day number
 * is not refreshed by the clock alone: leftTime recounts it once the block end has passed, so a
 * running countdown is what moves the offer to the next phase.
 */
#include "themes/vibe/VibeThemeManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundations/constant/Constant.h"
#include "foundations/text/LocalizedPattern.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/event/EventManager.h"
#include "themes/TileThemeServices.h"

namespace DrelkGame {

namespace {

using Json = nlohmann::ordered_json;

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// The records of the saved text; false when it is not a list of records.
bool ReadRecords(const std::string& text, std::vector<VibeThemeManager::VibeThemData>& out) {
    // Parsing without exceptions turns bad text into a discarded value. A missing or null "Items"
    // counts as an empty list, and a missing field keeps its default, but a field of the wrong
    // type rejects the whole text. `out` may then already hold earlier records, which is why Init
    // clears it.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    auto items = j.find("Items");
    if (items == j.end() || items->is_null()) return true;
    if (!items->is_array()) return false;
    for (const Json& item : *items) {
        if (!item.is_object()) return false;
        VibeThemeManager::VibeThemData r;
        auto phase = item.find("phaseId");
        auto state = item.find("state");
        if (phase != item.end()) {
            if (!phase->is_number_integer()) return false;
            r.phaseId = phase->get<int>();
        }
        if (state != item.end()) {
            if (!state->is_boolean()) return false;
            r.state = state->get<bool>();
        }
        out.push_back(r);
    }
    return true;
}

}  // namespace

std::string VibeThemeManager::ToJson(const std::vector<VibeThemData>& list) {
    Json items = Json::array();
    for (const VibeThemData& r : list) items.push_back({{"phaseId", r.phaseId}, {"state", r.state}});
    return Json{{"Items", items}}.dump();
}

void VibeThemeManager::Init() {
    vibeThemDatas.clear();
    Framework::SettingComponent* settings = Settings();
    const std::string text = settings ? settings->GetString(VibeThemeKey, "") : std::string();
    // Non-empty text can only have come from the store, so `settings` is not null inside this
    // branch.
    if (!text.empty() && !ReadRecords(text, vibeThemDatas)) {
        Engine::Log::Error("VibeThemeManager: the saved records do not read; kept aside, starting empty");
        vibeThemDatas.clear();
        settings->SetString(UnreadableKey, text);
        // The empty list takes its place, so the next start neither logs it again nor sets aside
        // the copy already kept.
        settings->SetString(VibeThemeKey, ToJson(vibeThemDatas));
        settings->Save();
    }
    // The day must be set first, because SetBlockEnd computes from activationDays.
    activationDays = GetActiveDay();
    SetBlockEnd();
}

int VibeThemeManager::GetActiveDay() {
    Framework::SettingComponent* settings = Settings();
    if (!settings) return 1;
    const std::string stored = settings->GetString(ActiveDaySetting, "");
    const DateTime today = TimeUtility::GetTodayMidnight();
    if (stored.empty()) {
        settings->SetString(ActiveDaySetting,
                            DateTimeText::ToJson(DateTime(today.Ticks(), DateTimeKind::Local)));
        return 1;
    }
    std::optional<DateTime> first = DateTimeText::ParseJson(stored);
    if (!first) {
        // The stored date is left as it is for its other readers.
        Engine::Log::Error(
            Engine::Str("VibeThemeManager: \"", ActiveDaySetting, "\" holds no date; today is day 1"));
        return 1;
    }
    // Counts whole days since the stored midnight, plus one: stored on Monday, read on Wednesday
    // at 10:00, gives 2 + 1 = day 3. The clamp keeps a far-off stored date from overflowing the
    // int.
    const int64_t days = (DateTime::Now().Ticks() - first->Ticks()) / DateTime::TicksPerDay;
    const int day = static_cast<int>(std::clamp<int64_t>(days, -1000000, 1000000)) + 1;
    Engine::Log::Info(Engine::Str("激活天数: ", day));
    return day;
}

void VibeThemeManager::SetBlockEnd() {
    const DateTime midnight = TimeUtility::GetTodayMidnight();
    // Reaches the midnight at which activationDays / 7 next goes up. Day 1 gives 6 days, the start
    // of day 7; day 7 gives 7, the start of day 14; day 13 gives 1.
    const int64_t days = 7 - activationDays % 7;
    themeEndTime = TimeUtility::ToUnixSeconds(midnight.AddTicks(days * DateTime::TicksPerDay));
}

// A phase without a record counts as open; a record closes it once its state is true. Days up to 6
// are phase 0, which has no offer.
bool VibeThemeManager::IsEnable() const {
    bool open = true;
    const int phase = VibeThemePhase();
    for (const VibeThemData& r : vibeThemDatas)
        if (r.phaseId == phase) open = !r.state;
    if (activationDays <= 6) return false;
    return open && TileThemeServices::Get().CurrentLevel() >= OpenLevel;
}

// Phases 1 to 4 give 0 to 3 and phase 5 starts again at 0. Phase 0 would give -1, so check
// IsEnable first.
int VibeThemeManager::GetPos() const {
    return (VibeThemePhase() - 1) % 4;
}

int VibeThemeManager::GetId() const {
    const int phase = VibeThemePhase();
    if (phase < 1) return -1;
    // Phases after the fifth stay on the last row: phase 3 gives 40, phases 5 and 9 both give 42.
    return giftId[std::min(phase, 5) - 1];
}

// The first call in an open phase adds an unsold record and saves it; later calls return from the
// loop without writing to the store.
int VibeThemeManager::ShowIconId() {
    if (!IsEnable()) return -1;
    const int phase = VibeThemePhase();
    for (const VibeThemData& r : vibeThemDatas)
        if (r.phaseId == phase && !r.state) return GetId();
    bool found = false;
    for (const VibeThemData& r : vibeThemDatas) found = found || r.phaseId == phase;
    if (!found) vibeThemDatas.push_back({phase, false});
    SaveInfo();
    return GetId();
}

void VibeThemeManager::SuccPurchase() {
    const int phase = VibeThemePhase();
    bool found = false;
    for (VibeThemData& r : vibeThemDatas)
        if (r.phaseId == phase) found = r.state = true;
    // A payment delivered at a start, before the offer was shown this run, has no record yet.
    if (!found) vibeThemDatas.push_back({phase, true});
    SaveInfo();
    EventManager::Instance().NotifyEvent(Constant::Event::SalesDialogPurchased, {});
}

void VibeThemeManager::SaveInfo() {
    Framework::SettingComponent* settings = Settings();
    if (!settings) {
        Engine::Log::Error("VibeThemeManager: no setting store; the records are not saved");
        return;
    }
    settings->SetString(VibeThemeKey, ToJson(vibeThemDatas));
    if (!settings->Save()) Engine::Log::Error("VibeThemeManager: saving the records failed");
}

// Once the end has passed, day and block end are renewed before the event goes out, so listeners
// already see the new phase.
std::string VibeThemeManager::leftTime() {
    int64_t remaining = themeEndTime - TimeUtility::GetUnixNow(true);
    if (remaining < 0) {
        activationDays = GetActiveDay();
        SetBlockEnd();
        EventManager::Instance().NotifyEvent(Constant::Event::SalesDialogPurchased, {});
        remaining = themeEndTime - TimeUtility::GetUnixNow(true);
    }
    // 86399 seconds is 23:59:59, the longest time shown as a clock; from 86400 on, days and hours
    // are shown.
    if (remaining <= 86399)
        return TimeUtility::FormatCountdown(remaining, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true);
    return TimeUtility::FormatCountdown(remaining, TimeFormatType::DD_HH, LocalizedPattern::DaysHours(),
                                        false);
}

// Overrides the day in memory only. The stored first day is untouched, so the next GetActiveDay,
// from Init or an expired countdown, brings back the real count.
void VibeThemeManager::GmInfo(int d) {
    activationDays = d;
    SetBlockEnd();
    EventManager::Instance().NotifyEvent(Constant::Event::SalesDialogPurchased, {});
}

}  // namespace DrelkGame
