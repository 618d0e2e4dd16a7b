/*
 * Carries one saved streak record through a timed cycle: wins and losses move the current count, a
 * claim moves the rewarded count, and both are compared with the box counts to decide what is
 * payable. Init has to run first, because it loads the record, then the boxes, and only then can
 * tell whether the stored cycle still runs. Changes are made in memory and written through Save.
 * The countdown ticks on frame time, while GetLeftTime goes back to the clock. Dialogs are opened
 * by form id with a data object, so no dialog is held here.
 */
#include "events/streakwin/StreakWinManager.h"

#include <algorithm>
#include <memory>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "events/EventRecordJson.h"
#include "events/coinrush/CoinRushManager.h"
#include "events/streakwin/StreakWinDialogData.h"
#include "events/streakwin/StreakWinOverData.h"
#include "events/streakwin/StreakWinRetryData.h"
#include "events/streakwin/StreakWinRetryFlag.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/setting/SaveScope.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/ItemManager.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRStreakWinReward.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

void OpenForm(int formId, std::any data) {
    UIExtension::OpenUIForm(UIExtension::UI(), formId, std::move(data), true, false);
}

int MatchLevel() {
    return PuzzleMatchManager::CurrentLevel();
}

}  // namespace

// Runs once however often it is called. Leaving early means the stored cycle is kept, or has no
// end time yet; falling through to the bottom starts a new one.
void StreakWinManager::Init() {
    if (initialised) return;
    initialised = true;
    if (Engine::Preferences::HasKey(kRecordKey)) {
        const std::string text = Engine::Preferences::GetString(kRecordKey);
        state = StreakWinState::FromJson(text);
        // Text that does not read is put aside before a fresh record is written under the same
        // key. For a good record the restore point is levelled with the current count, so a loss
        // taken before a restart can no longer be undone by DORety.
        if (!state)
            EventRecordJson::KeepAside("StreakWinManager", kRecordKey, text);
        else
            state->lastWinCount = state->curWinCount;
    }
    if (!state) {
        state = StreakWinState{};
        Save();
    }
    LoadRows();
    // Needs the rows loaded, as the maximum comes from them. A track claimed to its end skips the
    // time test and starts over at once. An end time below 1 is left alone here; GetLeftTime sets
    // the end when it finds 0.
    if (state->rewardedWinCount < GetStreakWinMaxCount()) {
        if (state->endTime < 1) return;
        // Kept in 64 bits until clamped, so an end far in the past becomes -1 and one 500000
        // seconds ahead becomes 432000.
        const int64_t left = state->endTime - GameClock::UtcNow();
        // A clock set back gives no more than one cycle.
        leftSeconds = static_cast<int>(std::clamp<int64_t>(left, -1, kCycleSeconds));
        if (leftSeconds > 0) return;
    }
    StartNewCycle();
}

// Keeps the table's own order and does not sort. The lookups below rely on rising win counts: the
// last box is taken as the maximum, the first larger one as the next, and safe zones are searched
// from the back.
void StreakWinManager::LoadRows() {
    rewardList.clear();
    safeZoneLevels.clear();
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<DRStreakWinReward>() : nullptr;
    if (!table) {
        Engine::Log::Warning("StreakWinManager: no StreakWinReward table; the track is empty");
        return;
    }
    for (const DRStreakWinReward* row : table->GetAllDataRows()) {
        // Parsed here only as a test; the box keeps the raw string and RewardsOf parses it again.
        // A box left out takes its safe zone with it, and if it was the last one the maximum drops
        // too.
        const auto parsed = ItemManager::Instance().HandleRewardStr(row->Rewards());
        if (!parsed || parsed->empty()) {
            Engine::Log::Error(Engine::Str("StreakWinManager: box ", row->Id(), " has rewards \"",
                                           row->Rewards(), "\" that do not read; the box is left out"));
            continue;
        }
        rewardList.push_back(
            {row->Id(), row->WinCount(), row->RewardIcon(), row->Rewards(), row->SafeZone()});
        if (row->SafeZone() == 1) safeZoneLevels.push_back(row->WinCount());
    }
}

// The old maximum is copied out before it is zeroed, because the over dialog for the finished
// cycle still has to show it. HasStartNewCycle lives in memory only and waits for
// CheckEndAndStart.
void StreakWinManager::StartNewCycle() {
    lastCycleMaxLevel = state->maxWinCount;
    state->retryCount = 0;
    state->maxWinCount = 0;
    state->curWinCount = 0;
    state->rewardedWinCount = 0;
    state->lastShownWinCount = 0;
    state->endTime = GameClock::UtcNow() + kCycleSeconds;
    leftSeconds = kCycleSeconds;
    Save();
    HasStartNewCycle = true;
}

bool StreakWinManager::Enable() const {
    return MatchLevel() >= kOpenLevel;
}

// From level 24 to 36 the entrance shows regardless of time or claims; from 37 it needs time left
// and a rewarded count below the maximum.
bool StreakWinManager::ShowEntrance() const {
    const int level = MatchLevel();
    if (level >= kOpenLevel) return leftSeconds > 0 && GetHasGotRewardLevel() < GetStreakWinMaxCount();
    return level >= kPreviewLevel;
}

bool StreakWinManager::ShowInMatchGame() const {
    return MatchLevel() >= kOpenLevel && leftSeconds >= 1 && GetHasGotRewardLevel() < GetStreakWinMaxCount();
}

bool StreakWinManager::ShownEndDialog() const {
    const Framework::SettingComponent* settings = Settings();
    return settings && settings->GetBool(kShownEndDialogSetting, false);
}

void StreakWinManager::SetShownEndDialog(bool shown) {
    if (Framework::SettingComponent* settings = Settings()) {
        settings->SetBool(kShownEndDialogSetting, shown);
        settings->Save();
    }
}

// The price climbs with the retries bought this cycle: 300 for the first, 1000 for the second,
// then 3000 from the fifth on, where the index stops at 4.
int StreakWinManager::RetryDiamondCost() const {
    if (state && state->retryCount > 0) return retryDiamondCosts[std::min(state->retryCount, 4)];
    return retryDiamondCosts[0];
}

// Takes off at most one second a frame and carries the rest: a frame of 3.5 seconds leaves 2.5 in
// the timer for the next frames. Listeners hear only the last 86400 seconds. Reaching 0 resets
// nothing; CheckEndAndStart looks for it.
void StreakWinManager::Update() {
    if (leftSeconds < 1) return;
    secondTimer += Engine::Time::deltaTime();
    if (secondTimer < 1.0f) return;
    secondTimer -= 1.0f;
    --leftSeconds;
    if (leftSeconds <= 86400) OnCountDown.Invoke(static_cast<float>(leftSeconds));
}

// The count stops at the last box. The restore point moves along with it, so a win leaves nothing
// for a retry to restore.
void StreakWinManager::AddStreakWinCount(int count) {
    if (!state || MatchLevel() < kOpenLevel) return;
    state->curWinCount = std::min(state->curWinCount + count, GetStreakWinMaxCount());
    state->lastWinCount = state->curWinCount;
    state->maxWinCount = std::max(state->maxWinCount, state->curWinCount);
    Save();
}

// The count before the loss must be stored before it is lowered. With safe zones at 5 and 10, a
// loss at 12 stores 12 and drops to 10, and DORety brings 12 back. A second call for the same loss
// would store 10 instead.
void StreakWinManager::ResetStreakWinCount() {
    if (!state || MatchLevel() < kOpenLevel) return;
    state->lastWinCount = state->curWinCount;
    state->curWinCount = GetCurrentSafeZoneLevel(state->curWinCount);
    Save();
}

void StreakWinManager::DORety() {
    if (!state || MatchLevel() < kOpenLevel) return;
    state->curWinCount = state->lastWinCount;
    ++state->retryCount;
    Save();
}

// The scope holds both changes together until Commit. A failed commit is logged and still returns
// true, since the calls have been made by then.
bool StreakWinManager::BuyRetry(int diamondCost) {
    auto user = ProxyManager::userProxy();
    if (!user || user->Model().DiamondCount < diamondCost) return false;
    Framework::SaveScope together;
    DORety();
    user->AddDiamond(-diamondCost, true);
    if (!together.Commit()) Engine::Log::Error("StreakWinManager: the retry could not be written yet");
    return true;
}

// One count stands for all claims: every box at or below it is taken as paid. Through ClaimRewards
// it only rises, as that returns early unless a box lies above the old value.
void StreakWinManager::UpdateHasGetRewardLevel() {
    if (!state) return;
    state->rewardedWinCount = state->curWinCount;
    Save();
}

void StreakWinManager::UpdateLastShowStreakWinCount() {
    if (!state) return;
    state->lastShownWinCount = state->curWinCount;
    Save();
}

int StreakWinManager::GetStreakWinMaxCount() const {
    return rewardList.empty() ? 0 : rewardList.back().WinCount;
}

// Passing -1 asks for the current count. With zones at 5 and 10, level 12 gives 10, level 7 gives
// 5 and level 3 gives 0.
int StreakWinManager::GetCurrentSafeZoneLevel(int level) const {
    if (level == -1) level = GetCurWinCount();
    for (auto it = safeZoneLevels.rbegin(); it != safeZoneLevels.rend(); ++it)
        if (*it <= level) return *it;
    return 0;
}

// Strictly above, so standing on a box gives the one after it: with boxes at 3 and 8, count 3
// gives 8, and 8 gives 8 again as the maximum.
int StreakWinManager::GetNextBoxLevel(int curWinCount) const {
    if (curWinCount == -1) curWinCount = GetCurWinCount();
    for (const StreakWinBox& box : rewardList)
        if (box.WinCount > curWinCount) return box.WinCount;
    return GetStreakWinMaxCount();
}

int StreakWinManager::GetNextLevel() const {
    return std::min(GetCurWinCount() + 1, GetStreakWinMaxCount());
}

std::vector<RewardItem> StreakWinManager::Merge(const std::vector<RewardItem>& items) {
    std::vector<RewardItem> merged;
    for (const RewardItem& item : items) {
        auto it = std::find_if(merged.begin(), merged.end(),
                               [&](const RewardItem& m) { return m.rewardID == item.rewardID; });
        // A repeat adds only its amount; the other fields stay those of the first entry.
        if (it == merged.end())
            merged.push_back(item);
        else
            it->rewardNum += item.rewardNum;
    }
    return merged;
}

std::vector<RewardItem> StreakWinManager::RewardsOf(const std::vector<const StreakWinBox*>& boxes) const {
    std::vector<RewardItem> all;
    for (const StreakWinBox* box : boxes)
        if (auto parsed = ItemManager::Instance().HandleRewardStr(box->Rewards))
            all.insert(all.end(), parsed->begin(), parsed->end());
    return Merge(all);
}

std::vector<RewardItem> StreakWinManager::GetAllRewards() const {
    std::vector<const StreakWinBox*> boxes;
    for (const StreakWinBox& box : rewardList) boxes.push_back(&box);
    return RewardsOf(boxes);
}

// Takes the boxes above the rewarded count up to and including the current one. With 3 rewarded, a
// current count of 8 and boxes at 3, 5, 8 and 10, it yields 5 and 8; the strict lower bound keeps
// box 3 from paying twice.
std::vector<RewardItem> StreakWinManager::CanGetRewardsList() const {
    std::vector<const StreakWinBox*> boxes;
    for (const StreakWinBox& box : rewardList)
        if (GetHasGotRewardLevel() < box.WinCount && box.WinCount <= GetCurWinCount()) boxes.push_back(&box);
    return RewardsOf(boxes);
}

// Also asks for time on the countdown, a test that CanGetRewardsList and ClaimRewards do not make
// themselves.
bool StreakWinManager::CheckHasRewardCanGet() const {
    if (leftSeconds <= 0) return false;
    for (const StreakWinBox& box : rewardList)
        if (GetHasGotRewardLevel() < box.WinCount && box.WinCount <= GetCurWinCount()) return true;
    return false;
}

// The list has to be built before the rewarded count moves up, since afterwards the same boxes
// would no longer qualify.
std::vector<RewardItem> StreakWinManager::ClaimRewards() {
    std::vector<RewardItem> rewards = CanGetRewardsList();
    if (rewards.empty()) return rewards;
    Framework::SaveScope together;
    UpdateHasGetRewardLevel();
    ItemManager::Instance().GetRewards(&rewards, kRewardSource, true);
    if (!together.Commit()) Engine::Log::Error("StreakWinManager: the claim could not be written yet");
    return rewards;
}

// Not a plain read: an end time of 0 starts the cycle at the first call, saves it and switches on
// the coin rush. The result turns negative once the end has passed.
int StreakWinManager::GetLeftTime() {
    if (!state) return kNoRecord;
    const int64_t now = GameClock::UtcNow();
    if (state->endTime == 0) {
        state->endTime = now + kCycleSeconds;
        Save();
        leftSeconds = kCycleSeconds;
        CoinRushManager::Instance()->EnableCoinRushAct();
    }
    return static_cast<int>(std::clamp<int64_t>(state->endTime - now, INT32_MIN, kCycleSeconds));
}

// True from a loss that drops the count below the one shown last until
// UpdateLastShowStreakWinCount levels the two.
bool StreakWinManager::IsAfterFail() const {
    return leftSeconds > 0 && GetHasGotRewardLevel() < GetStreakWinMaxCount() &&
           GetLastShowStreakWinCount() > 0 && state && GetCurWinCount() < GetLastShowStreakWinCount();
}

// Tests for exactly level 24, and sets the flag before opening so that it shows once.
void StreakWinManager::CheckShowPreviewDlg() {
    Framework::SettingComponent* settings = Settings();
    if (MatchLevel() != kPreviewLevel || !settings || settings->GetBool(kShownPreviewSetting, false)) return;
    settings->SetBool(kShownPreviewSetting, true);
    settings->Save();
    OpenForm(FormPreview, {});
}

// A fresh cycle is handled first and alone. If the old cycle's end was never shown, the over
// dialog comes up and opens the main dialog when closed. The shown flag is then cleared so that
// the new cycle can announce its own end.
void StreakWinManager::CheckEndAndStart(std::function<void()> hideEntrance) {
    if (HasStartNewCycle) {
        HasStartNewCycle = false;
        if (ShownEndDialog()) {
            OpenForm(FormDialog, {});
        } else {
            StreakWinOverData data;
            data.maxLevel = lastCycleMaxLevel;
            data.closeAction = [] { OpenForm(FormDialog, {}); };
            OpenForm(FormOver, data);
        }
        SetShownEndDialog(false);
        return;
    }
    if (ShownEndDialog() || !state) return;
    // Only a finished track hides the entrance through the callback; a cycle that ran out of time
    // shows the same dialog without calling it.
    if (state->rewardedWinCount >= GetStreakWinMaxCount()) {
        StreakWinOverData data;
        data.maxLevel = state->maxWinCount;
        OpenForm(FormOver, data);
        SetShownEndDialog(true);
        if (hideEntrance) hideEntrance();
    } else if (state->endTime >= 1 && leftSeconds <= 0) {
        StreakWinOverData data;
        data.maxLevel = state->maxWinCount;
        OpenForm(FormOver, data);
        SetShownEndDialog(true);
    }
}

// True means the dialog was opened and now holds checkDone; on false it has already run. Above a
// safe zone the lost streak must lead by 6, so with zone 10 a loss at 15 is declined and one at 16
// may pass. With no zone below, that test falls away.
bool StreakWinManager::CheckShowRetryDialog(std::function<void()> checkDone, bool inMatchScene) {
    const int zone = state ? GetCurrentSafeZoneLevel(state->lastWinCount) : 0;
    const bool decline = !state || state->lastShownWinCount < kRetryMinShown ||
                         StreakWinRetryFlag::HasShownRetry ||
                         (zone != 0 && (zone < 1 || state->lastWinCount < zone + kRetryAboveZone));
    if (decline) {
        if (checkDone) checkDone();
        return false;
    }
    StreakWinRetryData data;
    data.checkDone = std::move(checkDone);
    data.inMatchScene = inMatchScene;
    data.diamondCost = RetryDiamondCost();
    // Counted from the streak shown last, not from the current one, which a loss lowers.
    data.nextBoxLevel = GetNextBoxLevel(state->lastShownWinCount);
    OpenForm(FormRetry, data);
    return true;
}

void StreakWinManager::Save() {
    if (state) EventRecordJson::Store("StreakWinManager", kRecordKey, state->ToJson());
}

}  // namespace DrelkGame
