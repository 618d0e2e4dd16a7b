/*
 * Keeps the event's progress in one JSON record and derives steps from running totals of the
 * reward table. Init comes first: it checks the table, loads the record and, when the phase is
 * full or out of time, starts the next one. A win then goes through BookWin and Book to
 * CanUpLevel, which moves the step, and the passed steps are paid in the same write. The booking
 * waits in m_Pending until the bar takes it. The over flags and the open level are separate
 * settings beside the record.
 */
#include "events/collect/TileCollectManager.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "events/EventRecordJson.h"
#include "events/collect/LuckyGatheringOverDialogData.h"
#include "foundations/constant/Constant.h"
#include "foundations/text/LocalizedPattern.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SaveScope.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRCollectReward.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

const Framework::DataTable<DRCollectReward>* Table() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<DRCollectReward>() : nullptr;
}

int64_t Now() {
    return GameClock::UtcNow();
}

int MatchLevel() {
    return PuzzleMatchManager::CurrentLevel();
}

// Both values mean the row has no box picture, so RewardIcon falls back to the image of the first
// reward.
bool IsPlainIcon(const std::string& icon) {
    return icon.empty() || icon == "-1.0";
}

}  // namespace

// ---- the record ----

std::string TileCollectManager::TileCollectData::ToJson() const {
    nlohmann::ordered_json j;
    j["phase"] = phase;
    j["collectNum"] = collectNum;
    j["openTime"] = openTime;
    j["stepNum"] = stepNum;
    j["step"] = step;
    return j.dump();
}

std::optional<TileCollectManager::TileCollectData> TileCollectManager::TileCollectData::FromJson(
    const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // turns into "no record".
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    TileCollectData d;
    if (!EventRecordJson::Read(j, "phase", d.phase) ||
        !EventRecordJson::Read(j, "collectNum", d.collectNum) ||
        !EventRecordJson::Read(j, "openTime", d.openTime) ||
        !EventRecordJson::Read(j, "stepNum", d.stepNum) || !EventRecordJson::Read(j, "step", d.step))
        return std::nullopt;
    // Step 26 is valid: it is the state CanUpLevel leaves when the whole table is filled from a
    // step below 25.
    if (d.phase < 0 || d.collectNum < 0 || d.openTime < 0 || d.stepNum < 0 || d.step < 1 ||
        d.step > StepCount + 1)
        return std::nullopt;
    return d;
}

// ---- start-up ----

bool TileCollectManager::CheckTable() {
    // Entry k is the total needed to finish steps 1 to k, with a 0 in front. Needs of 10 and 20
    // give {0, 10, 30}, so step s starts at entry s - 1.
    needUpNumList.assign(1, 0);
    maxCollect = 0;
    const auto* table = Table();
    const size_t rows = table ? table->Count() : 0;
    if (rows != StepCount) {
        Log::Error(Str("TileCollectManager: the collect reward table has ", rows, " rows, not ", StepCount,
                       "; the collect event stays off"));
        return false;
    }
    int sum = 0;
    for (int id = 1; id <= StepCount; ++id) {
        const DRCollectReward* row = table->GetDataRow(id);
        if (!row || row->NeedFish() <= 0) {
            Log::Error(Str("TileCollectManager: the collect reward table has no step ", id,
                           " with a need above 0; the collect event stays off"));
            // Back to the single 0, so no partial totals remain; GmSetInfo then refuses every
            // level.
            needUpNumList.assign(1, 0);
            return false;
        }
        sum += row->NeedFish();
        needUpNumList.push_back(sum);
    }
    maxCollect = sum;
    return true;
}

void TileCollectManager::LoadRecord() {
    Framework::SettingComponent* settings = Settings();
    const std::string text = settings ? settings->GetString(Tile_Colloct_KEY, "") : std::string();
    if (!text.empty()) {
        if (std::optional<TileCollectData> stored = TileCollectData::FromJson(text)) {
            tileCollectData = *stored;
            return;
        }
        // Kept aside, never thrown away: a new record starts.
        Log::Error(Str("TileCollectManager: \"", Tile_Colloct_KEY, "\" does not read; kept as \"",
                       Tile_Colloct_KEY, ".unreadable\", a new record starts"));
        settings->SetString(std::string(Tile_Colloct_KEY) + ".unreadable", text);
    }
    tileCollectData = TileCollectData();
    // The open level decides which alternate levels carry tiles. A player at level 30 gets 30, one
    // at level 5 gets 22.
    SetTileCollectOpenLevel(std::max(openLevel, MatchLevel()));
}

void TileCollectManager::Init() {
    NewPhase = false;
    m_Pending.reset();
    m_TableReady = CheckTable();
    // With a bad table the stored record is neither read nor changed.
    if (!m_TableReady) return;
    LoadRecord();
    TileCollectData& d = tileCollectData;
    // The phase goes on while it is not full and is either unstarted (openTime 0) or younger than
    // 432000 seconds. An unstarted record thus waits for FirstOpen instead of expiring.
    if (d.collectNum < maxCollect && (d.openTime == 0 || Now() - d.openTime < PhaseSeconds)) return;
    // This must compare against the ending phase, before the number goes up. The over flag is
    // raised unless TileOverState has already stored that phase as over.
    if (TileCollectOverPhase() != d.phase) SetTileCollectOver(true);
    d.phase += 1;
    d.collectNum = 0;
    d.openTime = Now();
    d.stepNum = 0;
    d.step = 1;
    // The alternation starts afresh, so the player's current level carries tiles in the new phase.
    SetTileCollectOpenLevel(MatchLevel());
    NewPhase = true;
    SaveInfo();
    EventManager::Instance().NotifyEvent(Constant::Event::RefreshTileCollect, {});
}

void TileCollectManager::SaveInfo() {
    Framework::SettingComponent* settings = Settings();
    if (!settings) {
        Log::Error("TileCollectManager: no setting store; the record is not saved");
        return;
    }
    settings->SetString(Tile_Colloct_KEY, tileCollectData.ToJson());
    ProgressSave::Now();
}

// ---- rules ----

bool TileCollectManager::IsCollectEnable() const {
    if (!m_TableReady) return false;
    if (MatchLevel() < openLevel) return false;
    const TileCollectData& d = tileCollectData;
    if (d.collectNum >= maxCollect) return false;
    return d.openTime == 0 || Now() < d.openTime + PhaseSeconds;
}

bool TileCollectManager::HasCollect(bool curLevel) const {
    if (!IsCollectEnable()) return false;
    // After a win the current level has already moved on, so false asks about the level just won.
    const int level = curLevel ? MatchLevel() : MatchLevel() - 1;
    // With an open level of 22, levels 22 and 24 carry tiles and 23 does not. From 230 on the
    // parity no longer matters.
    if ((level - TileCollectOpenLevel()) % 2 == 0) return true;
    return level >= showCollectLevel;
}

bool TileCollectManager::FirstOpen() {
    // Phase 0 marks a record that has never been started, so a second call changes nothing and
    // returns false.
    if (tileCollectData.phase != 0) return false;
    StartActivity();
    return true;
}

void TileCollectManager::StartActivity() {
    tileCollectData.phase += 1;
    tileCollectData.collectNum = 0;
    tileCollectData.openTime = Now();
    SaveInfo();
}

// Adds tiles and returns how many steps were passed; the count within the new step goes out
// through stepNum.
int TileCollectManager::CanUpLevel(int num, int& stepNum) {
    TileCollectData& d = tileCollectData;
    const int old = d.step;
    d.collectNum += num;
    int result = 0;
    if (d.collectNum < maxCollect) {
        // Finds the first step whose total is not yet reached. With totals {0, 10, 30}, 25 tiles
        // give step 2 with a count of 15. The last total is maxCollect, which is above collectNum
        // here, so the search stops inside the list.
        size_t s = 1;
        while (s < needUpNumList.size() && d.collectNum >= needUpNumList[s]) ++s;
        d.step = static_cast<int>(s);
        d.stepNum = d.collectNum - needUpNumList[s - 1];
        result = d.step - old;
    } else {
        SetTileCollectOver(true);
        d.stepNum = LevelNeedFish(StepCount);
        // Filling the table from step 25 stays on 25 and returns 0, while from step 24 it moves to
        // 26 and returns 2. A result of 0 therefore does not prove that nothing was completed;
        // Book tests the total as well.
        if (old == StepCount) {
            d.step = StepCount;
            result = 0;
        } else {
            d.step = StepCount + 1;
            result = StepCount + 1 - old;
        }
    }
    // Stored on every booking, not only at the end of a phase, because the over dialog reads this
    // setting and Init resets the record's own step.
    SetTileCollectOverStep(d.step);
    stepNum = d.stepNum;
    SaveInfo();
    return result;
}

bool TileCollectManager::ShowCollectProgressContinue(int num) const {
    // Only asks whether num more tiles would fill the current step; nothing is booked.
    return tileCollectData.stepNum + num >= LevelNeedFish(tileCollectData.step);
}

const DRCollectReward* TileCollectManager::Row(int level) const {
    const auto* table = Table();
    return table ? table->GetDataRow(level) : nullptr;
}

int TileCollectManager::LevelNeedFish(int level) const {
    // Level 0 stands for the current step. A level without a row, such as 26, counts as needing
    // 100.
    const DRCollectReward* row = Row(level == 0 ? tileCollectData.step : level);
    return row ? row->NeedFish() : 100;
}

std::vector<RewardItem> TileCollectManager::GetRewardList(int level) const {
    const DRCollectReward* row = Row(level);
    if (!row) return {};
    // A reward text that cannot be parsed gives an empty list, so the step pays nothing.
    return ItemManager::Instance().HandleRewardStr(row->Reward()).value_or(std::vector<RewardItem>{});
}

std::string TileCollectManager::RewardIcon(int level, bool& isBox) const {
    isBox = false;
    const DRCollectReward* row = Row(level);
    if (!row) return {};
    if (IsPlainIcon(row->RewardIcon())) {
        const std::vector<RewardItem> rewards = GetRewardList(level);
        return rewards.empty() ? std::string() : rewards.front().RewardImg();
    }
    isBox = true;
    return "FantasyPass/" + row->RewardIcon();
}

int64_t TileCollectManager::HasLeftTime() const {
    // Negative once the phase is over, and also before the first start, when openTime is 0;
    // GetLeftTime then returns the expired text.
    return tileCollectData.openTime + PhaseSeconds - Now();
}

std::string TileCollectManager::GetLeftTime() const {
    const int64_t t = HasLeftTime();
    if (t < 0) {
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        return localization ? localization->GetString(ExpiredTextKey) : std::string(ExpiredTextKey);
    }
    // Exactly one day left still shows hours, minutes and seconds; 86401 seconds shows days and
    // hours.
    if (t <= 86400) return TimeUtility::FormatCountdown(t, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true);
    return TimeUtility::FormatCountdown(t, TimeFormatType::DD_HH, LocalizedPattern::DaysHours(), false);
}

void TileCollectManager::TileOverState(int diff) {
    SetTileCollectOver(false);
    // diff points back to an earlier phase: after Init has moved from phase 3 to 4, a diff of 1
    // records phase 3 as over.
    SetTileCollectOverPhase(tileCollectData.phase - diff);
}

void TileCollectManager::ShowFinishDialog() {
    const int64_t open = tileCollectData.openTime;
    // Opens only for a started phase whose time has run out; a phase filled early shows nothing
    // here until then.
    if (open == 0 || open + PhaseSeconds >= Now()) return;
    auto data = std::make_shared<LuckyGatheringOverDialogData>();
    data->closeAction = [] {};
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::LuckyGatheringOverDialog, data);
}

void TileCollectManager::GmSetInfo(int level, int num) {
    if (level < 1 || level >= static_cast<int>(needUpNumList.size()) || num < 0) {
        Log::Warning(Str("TileCollectManager: no step ", level, " to set; nothing changes"));
        return;
    }
    tileCollectData.step = level;
    tileCollectData.stepNum = num;
    // Keeps the total in line with the step: with totals {0, 10, 30}, level 3 and num 5 give 35.
    // The range check above keeps level - 1 inside the list.
    tileCollectData.collectNum = needUpNumList[static_cast<size_t>(level - 1)] + num;
    SaveInfo();
}

// ---- bookings ----

void TileCollectManager::MergeRewards(std::vector<RewardItem>& into, const std::vector<RewardItem>& add) {
    for (const RewardItem& r : add) {
        // Items keep the order in which they first appear; a repeated id only raises the count of
        // its entry.
        bool merged = false;
        for (RewardItem& have : into)
            if (have.rewardID == r.rewardID) {
                have.rewardNum += r.rewardNum;
                merged = true;
                break;
            }
        if (!merged) into.push_back(r);
    }
}

TileCollectManager::Booking TileCollectManager::Book(int num) {
    Booking b;
    b.num = num;
    b.oldStep = tileCollectData.step;
    b.oldStepNum = tileCollectData.stepNum;
    // Read before CanUpLevel adds the tiles, so the booking that fills the table can be told from
    // later ones.
    const bool wasOpen = tileCollectData.collectNum < maxCollect;
    // The record, the over flags and the steps' rewards reach the disk together.
    Framework::SaveScope oneWrite;
    b.passed = CanUpLevel(num, b.stepNum);
    // Picks the steps to pay. From step 3 with 2 passed, steps 3 and 4 are paid. When step 25
    // fills the table, passed is 0 but the total has just reached the maximum, so step 25 alone is
    // paid. Otherwise last is 0 and the loop does not run.
    const int last = b.passed > 0                                            ? b.oldStep + b.passed - 1
                     : (wasOpen && tileCollectData.collectNum >= maxCollect) ? StepCount
                                                                             : 0;
    const int first = b.passed > 0 ? b.oldStep : last;
    for (int s = first; s >= 1 && s <= last && s <= StepCount; ++s) MergeRewards(b.rewards, GetRewardList(s));
    if (!b.rewards.empty()) ItemManager::Instance().GetRewards(&b.rewards, Source, true);
    // Comes after the rewards are granted, so they belong to the same write as the record.
    oneWrite.Commit();
    return b;
}

bool TileCollectManager::BookWin(int num) {
    // An earlier booking is dropped even when this win books nothing, so the bar cannot show an
    // old win.
    m_Pending.reset();
    if (num <= 0 || !HasCollect(false)) return false;
    m_Pending = Book(num);
    return true;
}

std::optional<TileCollectManager::Booking> TileCollectManager::TakeBooking() {
    std::optional<Booking> taken = std::move(m_Pending);
    // A moved-from optional still holds a value, so without this reset the booking would still
    // look pending.
    m_Pending.reset();
    return taken;
}

// ---- settings ----

int TileCollectManager::TileCollectOpenLevel() const {
    // Without a setting store the getters return their defaults and the setters do nothing.
    const auto* s = Settings();
    return s ? s->GetInt(OpenLevelKey, openLevel) : openLevel;
}
void TileCollectManager::SetTileCollectOpenLevel(int value) {
    if (auto* s = Settings()) s->SetInt(OpenLevelKey, value);
}
bool TileCollectManager::TileCollectNewGuide() const {
    const auto* s = Settings();
    return s && s->GetBool(NewGuideKey, false);
}
void TileCollectManager::SetTileCollectNewGuide(bool value) {
    if (auto* s = Settings()) s->SetBool(NewGuideKey, value);
}
bool TileCollectManager::TileCollectOver() const {
    const auto* s = Settings();
    return s && s->GetBool(OverKey, false);
}
void TileCollectManager::SetTileCollectOver(bool value) {
    if (auto* s = Settings()) s->SetBool(OverKey, value);
}
int TileCollectManager::TileCollectOverPhase() const {
    const auto* s = Settings();
    // The default 0 matches the phase of a record that was never started.
    return s ? s->GetInt(OverPhaseKey, 0) : 0;
}
void TileCollectManager::SetTileCollectOverPhase(int value) {
    if (auto* s = Settings()) s->SetInt(OverPhaseKey, value);
}
int TileCollectManager::TileCollectOverStep() const {
    const auto* s = Settings();
    // Step 1 is the default, as in a new record.
    return s ? s->GetInt(OverStepKey, 1) : 1;
}
void TileCollectManager::SetTileCollectOverStep(int value) {
    if (auto* s = Settings()) s->SetInt(OverStepKey, value);
}

}  // namespace DrelkGame
