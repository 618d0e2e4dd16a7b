/*
 * Keeps the state of the running season: crowns, grade, claims, the bought pass and the end time.
 * Init loads or creates that state and builds the reward rows from the table, and changes to it
 * are written back through Save. The rows carry their own claim marks beside the id lists of the
 * state, so a claim has to update both. A countdown calls CheckActivityEndAndStart, which grants
 * what was left of a finished season, starts the next one and shows the dialogs in turn.
 */
#include "events/season/VelmoraSeasonManager.h"

#include <algorithm>
#include <exception>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/time/WallClock.h"
#include "engine/ui/UIAssetResolver.h"
#include "events/EventClock.h"
#include "events/EventShopServices.h"
#include "events/season/SeasonDialogData.h"
#include "foundations/constant/Constant.h"
#include "foundations/counter/PersistentCountdown.h"
#include "foundations/text/LocalizedPattern.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/ServerClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "match/LevelStrategyManager.h"
#include "match/PuzzleMatchManager.h"
#include "match/levels/LevelConfigManager.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRPassReward.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {
constexpr int kCoin = 3;
constexpr int kAlertLevel = 27;

bool Contains(const std::vector<int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string Localized(const std::string& key) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

// The map is ordered by item id, so the list comes out in that order and not in the order of the
// grades.
std::vector<RewardItem> Values(const std::map<int32_t, RewardItem>& map) {
    std::vector<RewardItem> out;
    for (const auto& [id, reward] : map) out.push_back(reward);
    return out;
}

bool Open(UIFormType form, std::any data) {
    return UIExtension::OpenUIForm(UIExtension::UI(), form, std::move(data), true, false).has_value();
}
}  // namespace

// Defined here because destroying activityCDHelper needs the full type of PersistentCountdown.
VelmoraSeasonManager::VelmoraSeasonManager() = default;
VelmoraSeasonManager::~VelmoraSeasonManager() = default;

// Clears only what is in memory. The saved season stays, and with hasInit false the next Init
// reads it again.
void VelmoraSeasonManager::ResetForRestart() {
    stateData.reset();
    passRewards.clear();
    activityCDHelper.reset();
    boxSpriteDics.clear();
    booked.reset();
    hasInit = false;
    isCheckingVersion = false;
}

void VelmoraSeasonManager::Save() const {
    if (stateData) Engine::Preferences::SetString(kStateKey, stateData->ToText());
}

// Once this returns stateData is set, and the methods that begin with Init rely on that when they
// use it without a test.
void VelmoraSeasonManager::Init() {
    if (hasInit) return;
    // Set before the work, so that a call that comes back here during loading returns at once.
    hasInit = true;
    stateData.reset();
    if (Engine::Preferences::HasKey(kStateKey)) {
        const std::string text = Engine::Preferences::GetString(kStateKey);
        try {
            stateData = PassStateData::FromJson(nlohmann::json::parse(text));
        } catch (const std::exception& e) {
            // Kept aside for a look; a fresh season beats one that throws at every start.
            Log::Error(Str("VelmoraSeasonManager: the saved season cannot be read (", e.what(),
                           "); kept aside, starting a new season"));
            // Must come before the reset below, which saves a new season under the original key
            // and overwrites the old text.
            Engine::Preferences::SetString(std::string(kStateKey) + "_unreadable", text);
        }
    }
    if (!stateData) ResetPassStateData(false);
    // Needs the state first, because the claim marks of the rows are read from its id lists.
    ResetPassReward();
    activityCDHelper = std::make_unique<PersistentCountdown>(kCountdownKey, kPauseTimeKey, kSaveInterval,
                                                             [this] { CheckActivityEndAndStart(); });
    activityCDHelper->Resume();
    // The clock always restarts from end_time.
    activityCDHelper->SetRemaining(static_cast<float>(GetRemainTime()));
    IsDataOutOfDate = false;
}

void VelmoraSeasonManager::Update() {
    if (activityCDHelper) activityCDHelper->Tick();
}

// Seconds left by the local wall clock, never negative; 0 means either that the season is over or
// that no state is loaded.
int64_t VelmoraSeasonManager::GetRemainTime() const {
    if (!stateData) return 0;
    const int64_t now = EventClock::LocalWallSeconds();
    return stateData->end_time > now ? stateData->end_time - now : 0;
}

// The first season ends at 23:59:59 on the 19th day after today: one that starts on the 1st, at
// whatever hour, ends on the 20th.
int64_t VelmoraSeasonManager::SetFirstEndTime() const {
    const Engine::DateTimeParts today = Engine::WallClock::ToLocalParts(GameClock::UtcNow());
    return EventClock::LocalWallSecondsOf(today.year, today.month, today.day, 0, 0, 0) + 19 * 86400LL + 86399;
}

// Replaces the whole state, so crowns, grade, claims and the pass go back to their defaults. Only
// the old end time is carried on, as the base of the new one.
void VelmoraSeasonManager::ResetPassStateData(bool hasShowStartPopup) {
    const int64_t oldEnd = stateData ? std::max<int64_t>(0, stateData->end_time) : 0;
    PassStateData fresh;
    fresh.coin_bank_claimed = false;
    fresh.has_show_start_popup = hasShowStartPopup;
    if (oldEnd > 0) {
        // Whole seasons on from the old end, past now: a long absence ends in one step.
        const int64_t now = EventClock::LocalWallSeconds();
        int64_t end = oldEnd + kSeasonSeconds;
        // The result is strictly later than now. With seasons of 30, an old end of 100 and now at
        // 200, end is first 130, then (70 / 30 + 1) * 30 = 90 is added, which gives 220. If now
        // equals end, one more season is added.
        if (end <= now) end += ((now - end) / kSeasonSeconds + 1) * kSeasonSeconds;
        fresh.end_time = end;
    } else {
        fresh.end_time = SetFirstEndTime();
    }
    stateData = fresh;
    Save();
}

// Makes new row objects. A screen that still holds the old ones keeps them alive, but later claims
// no longer reach them, so it has to fetch the rows again.
void VelmoraSeasonManager::ResetPassReward() {
    passRewards.clear();
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* table = tables ? tables->GetDataTable<DRPassReward>() : nullptr;
    if (!table) return;
    ItemManager& items = ItemManager::Instance();
    int total = 0;
    // Free and bonus tracks hold one reward, so only the first of the parsed list is used. An
    // empty text is a normal "no reward" and is not logged.
    auto first = [&items](const std::string& text, int grade,
                          const char* track) -> std::optional<RewardItem> {
        if (text.empty()) return std::nullopt;
        auto parsed = items.HandleRewardStr(text);
        if (!parsed || parsed->empty()) {
            Log::Warning(Str("VelmoraSeasonManager: grade ", grade, " ", track, " reward \"", text,
                             "\" does not parse; left out"));
            return std::nullopt;
        }
        return parsed->front();
    };
    for (const DRPassReward* row : table->GetAllDataRows()) {
        if (!row) continue;
        // A running total in table order: needs of 5, 10 and 15 give totals of 5, 15 and 30. The
        // grade and progress sums compare the crown count with these totals.
        total += row->NeedCrown();
        auto r = std::make_shared<VelmoraSeasonGradeReward>();
        r->grade = row->Id();
        r->need_crown = row->NeedCrown();
        r->total_crown_num = total;
        if (stateData) {
            r->free_claim = Contains(stateData->claim_ids, r->grade) ? 1 : 0;
            r->bonus_claim = Contains(stateData->bonus_claim_ids, r->grade) ? 1 : 0;
            r->pass_claim = Contains(stateData->pass_claim_ids, r->grade) ? 1 : 0;
        }
        // "-1" in the table leaves box_image empty.
        if (row->PassRewardIcon() != "-1") r->box_image = row->PassRewardIcon();
        r->free_reward = first(row->FreeReward(), r->grade, "free");
        r->bonus_reward = first(row->BonusReward(), r->grade, "bonus");
        if (!row->PassReward().empty()) {
            if (auto all = items.HandleRewardStr(row->PassReward()))
                r->pass_rewards = *all;
            else
                Log::Warning(Str("VelmoraSeasonManager: grade ", r->grade, " pass rewards \"",
                                 row->PassReward(), "\" do not parse; left out"));
        }
        passRewards.push_back(std::move(r));
    }
}

std::shared_ptr<VelmoraSeasonGradeReward> VelmoraSeasonManager::RowOf(int grade) const {
    for (const auto& r : passRewards)
        if (r->grade == grade) return r;
    return nullptr;
}

// ---- derived values ----

int VelmoraSeasonManager::MaxGrade() const {
    int best = 0;
    for (const auto& r : passRewards) best = std::max(best, r->grade);
    return best;
}

int VelmoraSeasonManager::MaxCrown() const {
    int best = 0;
    for (const auto& r : passRewards) best = std::max(best, r->total_crown_num);
    return best;
}

// Also true when there are no rows, since all_of holds for an empty list; the progress getters
// then find no row and return 0.
bool VelmoraSeasonManager::IsMaxGrade() const {
    const int grade = stateData ? stateData->grade : 0;
    return std::all_of(passRewards.begin(), passRewards.end(),
                       [grade](const auto& r) { return grade >= r->grade; });
}

int VelmoraSeasonManager::GetNeedCrown(int grade) const {
    auto r = RowOf(grade);
    return r ? r->need_crown : 0;
}

// The crowns held beyond the total of the given grade. It gives 0 when that grade has no row, and
// can be negative for a grade not reached yet.
int VelmoraSeasonManager::GetRemainCrown(int grade) const {
    auto r = RowOf(grade);
    return r && stateData ? stateData->crown_num - r->total_crown_num : 0;
}

int VelmoraSeasonManager::CurrentCrownInProgress() const {
    if (!stateData) return 0;
    // At the top grade there is no next segment, so the last one is shown as filled. With totals
    // of 5, 15 and 30, 12 crowns at grade 1 give 12 - 5 = 7 of 10, and 30 crowns at grade 3 give
    // 30 - 15 = 15 of 15.
    return IsMaxGrade() ? GetRemainCrown(stateData->grade - 1) : GetRemainCrown(stateData->grade);
}

int VelmoraSeasonManager::TotalCrownInProgress() const {
    if (!stateData) return 0;
    // Has to pick the same segment as CurrentCrownInProgress, or the two halves of the "7/10" text
    // would belong to different grades.
    return IsMaxGrade() ? GetNeedCrown(stateData->grade) : GetNeedCrown(stateData->grade + 1);
}

// Reaches 1 only at the highest grade, which is what ClaimCoinBankAndGrant tests for.
float VelmoraSeasonManager::GetCoinBankProgress() const {
    const int max = MaxGrade();
    if (!stateData || max == 0) return 0.0f;
    return static_cast<float>(stateData->grade) / static_cast<float>(max);
}

const DRShop* VelmoraSeasonManager::PassShopItem() const {
    return EventShopServices::ShopRow(kPassShopId);
}

std::string VelmoraSeasonManager::PurchaseId() const {
    const DRShop* row = PassShopItem();
    return row ? row->PurchaseId() : std::string();
}

float VelmoraSeasonManager::CurrentCD() const {
    return activityCDHelper ? std::max(0.0f, activityCDHelper->remaining) : 0.0f;
}

std::string VelmoraSeasonManager::CurrentCDFormat() const {
    const auto seconds = static_cast<int64_t>(CurrentCD());
    // Below one day the clock shows hours, minutes and seconds; from exactly 86400 seconds on it
    // shows days and hours.
    if (seconds < 86400)
        return TimeUtility::FormatCountdown(seconds, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true);
    return TimeUtility::FormatCountdown(seconds, TimeFormatType::DD_HH, LocalizedPattern::DaysHours(), false);
}

bool VelmoraSeasonManager::IsLastVersionEnd() {
    Init();
    return stateData->end_time > 0 && GetRemainTime() <= 0;
}

int VelmoraSeasonManager::CurrentCycleCount() const {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings ? settings->GetInt(kCycleKey, 1) : 1;
}

void VelmoraSeasonManager::SetCurrentCycleCount(int value) {
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>())
        settings->SetInt(kCycleKey, value);
}

int VelmoraSeasonManager::CurrentLook() const {
    // Cycles through 1 to 4: seasons 1, 2, 3, 4 and 5 give looks 1, 2, 3, 4 and 1.
    const int look = CurrentCycleCount() % 4;
    return look == 0 ? 4 : look;
}

// ---- crowns and grades ----

bool VelmoraSeasonManager::ShowEntrance() const {
    return PuzzleMatchManager::CurrentLevel() > ENANBLE_LEVEL;
}

bool VelmoraSeasonManager::CouldGetCrownOnLevelSuccess() {
    Init();
    // Without reward rows MaxCrown is 0, so no crowns can be earned then.
    return PuzzleMatchManager::CurrentLevel() > 27 && stateData->crown_num < MaxCrown();
}

int VelmoraSeasonManager::GetCrownByLevel(int level, bool fromGoalPopup) {
    // Level 27 in the goal popup is let through although crowns are otherwise earned only when the
    // current level is above 27.
    if (!CouldGetCrownOnLevelSuccess() && !(level == 27 && fromGoalPopup)) return 0;
    const int mapped = LevelConfigManager::GetMapLevel(level);
    LevelStrategyManager* strategy = LevelStrategyManager::Instance();
    return GetCrownByPosition(strategy ? strategy->GetPosition(mapped) : 0);
}

// Expects a loaded state. The grade only goes up, and can jump several steps at once: with totals
// of 5, 15 and 30, going from 4 to 16 crowns raises it to 2.
void VelmoraSeasonManager::RaiseGrade() {
    int reached = 0;
    for (const auto& r : passRewards)
        if (r->total_crown_num <= stateData->crown_num) reached = std::max(reached, r->grade);
    stateData->grade = std::max(stateData->grade, reached);
}

// Adds the crowns without any condition and without a cap; callers decide beforehand whether they
// count.
void VelmoraSeasonManager::AddCrownIfDataOutOfDate(int crown) {
    Init();
    stateData->crown_num += crown;
    RaiseGrade();
    Save();
}

void VelmoraSeasonManager::DirectSetCrownNum(int num) {
    Init();
    // Setting a lower number keeps the grade already reached, because RaiseGrade never lowers it.
    stateData->crown_num = num;
    RaiseGrade();
    Save();
}

// Takes the snapshot first and adds the crowns after it, so the success screen can play the
// change. With 8 of 10 and a win of 3, the booking says 8, 10 and 3 while the season already holds
// the 3 more.
void VelmoraSeasonManager::BookLevelWin(int level) {
    Init();
    booked.reset();
    WinBooking b;
    b.couldGetCrown = CouldGetCrownOnLevelSuccess();
    b.crownsInProgress = CurrentCrownInProgress();
    b.segmentCrowns = TotalCrownInProgress();
    b.grade = stateData->grade;
    if (b.couldGetCrown) {
        b.crowns = GetCrownByLevel(level, false);
        if (b.crowns > 0 && b.segmentCrowns > 0) AddCrownIfDataOutOfDate(b.crowns);
    }
    // Stored even when nothing was earned, so that RefreshUI sees couldGetCrown as false and hides
    // the strip.
    booked = b;
}

// ---- claims ----

void VelmoraSeasonManager::ClaimFreeReward(int id) {
    Init();
    // Only records the id: it grants nothing, does not look for duplicates and leaves the row's
    // mark alone. ClaimFreeAndGrant does the whole claim.
    stateData->claim_ids.push_back(id);
    Save();
}

void VelmoraSeasonManager::ClaimBonusReward(int id) {
    Init();
    stateData->bonus_claim_ids.push_back(id);
    Save();
}

void VelmoraSeasonManager::ClaimPassReward(int id) {
    Init();
    stateData->pass_claim_ids.push_back(id);
    Save();
}

void VelmoraSeasonManager::SetCoinBankClaimed() {
    Init();
    stateData->coin_bank_claimed = true;
    Save();
}

void VelmoraSeasonManager::SetRemindPopupShown() {
    Init();
    stateData->has_show_remind_popup = true;
    Save();
}

// Returns false and changes nothing when the reward is already claimed, is missing or belongs to a
// grade not reached yet.
bool VelmoraSeasonManager::ClaimFreeAndGrant(VelmoraSeasonGradeReward& row, const std::string& source) {
    Init();
    if (row.free_claim || !row.free_reward || row.grade > stateData->grade) return false;
    // The batch lasts until the function returns, so the grant and its claim mark go into one
    // write and neither is saved without the other.
    ProgressSave::Batch oneWrite;
    ItemManager::Instance().GetReward(*row.free_reward, source, true);
    // The row is marked for the screens that share it, the state for the save; this mark is also
    // what stops a second claim of the same row.
    row.free_claim = 1;
    ClaimFreeReward(row.grade);
    ProgressSave::Now();
    return true;
}

bool VelmoraSeasonManager::ClaimBonusAndGrant(VelmoraSeasonGradeReward& row, const std::string& source) {
    Init();
    // The bonus opens only after the free reward of the same grade has been claimed.
    if (!row.free_claim || row.bonus_claim || !row.bonus_reward || row.grade > stateData->grade) return false;
    ProgressSave::Batch oneWrite;
    ItemManager::Instance().GetReward(*row.bonus_reward, source, true);
    row.bonus_claim = 1;
    ClaimBonusReward(row.grade);
    ProgressSave::Now();
    return true;
}

// Needs the bought pass. A grade with an empty pass reward list can still be claimed; it is marked
// and true is returned.
bool VelmoraSeasonManager::ClaimPassAndGrant(VelmoraSeasonGradeReward& row) {
    Init();
    if (!stateData->has_buy_pass || row.pass_claim || row.grade > stateData->grade) return false;
    ProgressSave::Batch oneWrite;
    ItemManager::Instance().GetRewards(&row.pass_rewards, "pass", true);
    row.pass_claim = 1;
    ClaimPassReward(row.grade);
    ProgressSave::Now();
    return true;
}

bool VelmoraSeasonManager::ClaimCoinBankAndGrant() {
    Init();
    if (GetCoinBankProgress() < 1.0f || !stateData->has_buy_pass || stateData->coin_bank_claimed)
        return false;
    ProgressSave::Batch oneWrite;
    ItemManager::Instance().GetReward(RewardItem(kCoin, "", COIN_BANK_NUM), "pass_coin_bank", true);
    SetCoinBankClaimed();
    ProgressSave::Now();
    return true;
}

// Adds up rewards by item id: 50 and 100 of one item become a single entry of 150, under the name
// of the first. Null entries and rewards without an item row are skipped.
void VelmoraSeasonManager::MergeRewardListToMap(const std::vector<const RewardItem*>& rewards,
                                                std::map<int32_t, RewardItem>& map) {
    for (const RewardItem* r : rewards) {
        if (!r || !r->DRItem()) continue;
        auto it = map.find(r->rewardID);
        if (it != map.end())
            it->second.rewardNum += r->rewardNum;
        else
            map.emplace(r->rewardID, RewardItem(r->rewardID, r->rewardName, r->rewardNum));
    }
}

std::vector<RewardItem> VelmoraSeasonManager::GetUnclaimedRewards() {
    Init();
    std::vector<const RewardItem*> list;
    for (const auto& r : passRewards) {
        if (r->grade >= stateData->grade) continue;
        if (!Contains(stateData->claim_ids, r->grade) && r->free_reward) list.push_back(&*r->free_reward);
        // Pass rewards count only for a player who bought the pass.
        if (stateData->has_buy_pass && !Contains(stateData->pass_claim_ids, r->grade))
            for (const RewardItem& p : r->pass_rewards) list.push_back(&p);
    }
    std::map<int32_t, RewardItem> map;
    MergeRewardListToMap(list, map);
    // The list pointed into the rows, but these are copies, so the result stays valid when
    // ResetPassReward replaces the rows.
    return Values(map);
}

// The pass rewards of the grades reached so far, whether or not the pass is bought or they are
// already claimed.
std::vector<RewardItem> VelmoraSeasonManager::GetVipRewardsWhichCouldClaim() {
    Init();
    std::vector<const RewardItem*> list;
    for (const auto& r : passRewards)
        if (r->grade <= stateData->grade)
            for (const RewardItem& p : r->pass_rewards) list.push_back(&p);
    std::map<int32_t, RewardItem> map;
    MergeRewardListToMap(list, map);
    return Values(map);
}

std::vector<RewardItem> VelmoraSeasonManager::GetPassPurchasedReward() {
    Init();
    std::vector<const RewardItem*> list;
    for (const auto& r : passRewards)
        for (const RewardItem& p : r->pass_rewards) list.push_back(&p);
    std::map<int32_t, RewardItem> map;
    MergeRewardListToMap(list, map);
    return Values(map);
}

// Records the pass and marks the pass rewards of the reached grades as claimed, but grants nothing
// itself. At grade 5 the rows up to 5 are marked, and grade 6 is later claimed through
// ClaimPassAndGrant.
void VelmoraSeasonManager::OnPurchasePassSuccess() {
    Init();
    stateData->has_buy_pass = true;
    for (const auto& r : passRewards) {
        if (r->grade > stateData->grade) continue;
        // The purchase flow and the screen's callback both call this: the grades go in once.
        if (!Contains(stateData->pass_claim_ids, r->grade)) stateData->pass_claim_ids.push_back(r->grade);
        r->pass_claim = 1;
    }
    Save();
}

bool VelmoraSeasonManager::IsRedPoint() {
    Init();
    for (const auto& r : passRewards) {
        // Grade 0 counts from the start; the second test alone would leave it out while the player
        // is still at grade 0.
        if (!(r->grade == 0 || r->grade < stateData->grade)) continue;
        if (!Contains(stateData->claim_ids, r->grade)) return true;
        if (stateData->has_buy_pass && !Contains(stateData->pass_claim_ids, r->grade)) return true;
    }
    return false;
}

// Finds the first reached row, in table order, with a free or pass reward not yet claimed, and
// falls back to the current grade. Grade 0 is judged by its free reward alone.
int VelmoraSeasonManager::LocateGrade() {
    Init();
    const int grade = stateData->grade;
    for (const auto& r : passRewards) {
        if (r->grade > grade) continue;
        if (r->free_claim == 0 || (r->grade >= 1 && r->pass_claim == 0)) return r->grade;
    }
    return grade;
}

void VelmoraSeasonManager::SetLastOpenFantasyPassUI() {
    const int64_t serverNow = ServerClock::Instance().GetServerNow();
    // Without a server time nothing is written, and the earlier value stays.
    if (serverNow <= 0) return;
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>())
        settings->SetInt64(LAST_OPEN_FANTASY_MAIN, serverNow);
}

std::shared_ptr<Engine::Sprite> VelmoraSeasonManager::GetBoxSprite(const std::string& name) {
    auto it = boxSpriteDics.find(name);
    if (it != boxSpriteDics.end()) return it->second;
    auto sprite = Engine::UIAssetResolver::ResolveSprite("atlas/FantasyPass:" + name);
    if (!sprite) Log::Warning(Str("Cant find Icon ,Icon Path =FantasyPass/", name));
    // A failed lookup is stored as null too, so a missing icon is looked up and logged once and
    // not at every redraw.
    boxSpriteDics[name] = sprite;
    return sprite;
}

// ---- the season check ----

void VelmoraSeasonManager::CheckActivityEndAndStart() {
    Init();
    // The check stays open while its dialogs are on screen, and the countdown may call again
    // meanwhile. FinishCheck clears the flag, so each path has to end there.
    if (isCheckingVersion) return;
    isCheckingVersion = true;
    CheckLastVersion([this](bool over) { FinishCheck(over); });
}

// Calls endAction(false) at once when the season still runs; otherwise endAction(true) comes only
// after the dialogs have closed.
void VelmoraSeasonManager::CheckLastVersion(const std::function<void(bool)>& endAction) {
    Init();
    // Over when the clock has passed the end, or the countdown (which may reach 0 a frame early)
    // has run out.
    const bool countedOut = activityCDHelper && activityCDHelper->remaining <= 0.0f;
    if (!(stateData->end_time > 0 && (GetRemainTime() <= 0 || countedOut))) {
        endAction(false);
        return;
    }
    // The season is over: what was reached and left is granted, and the next season starts, in one
    // write; the dialogs only tell it.
    const std::vector<RewardItem> rewards = GetUnclaimedRewards();
    {
        ProgressSave::Batch oneWrite;
        if (!rewards.empty()) ItemManager::Instance().GetRewards(&rewards, "pass_v2_unclaimed", true);
        // The unclaimed rewards were collected above because this clears the claims and the pass.
        // The true marks the start popup as shown, since FinishCheck opens it for a new season
        // anyway.
        ResetPassStateData(true);
        ResetPassReward();
        SetCurrentCycleCount(CurrentCycleCount() + 1);
        ProgressSave::Now();
    }
    // Without this the countdown would still stand at zero, and the next check would end the new
    // season as well.
    if (activityCDHelper) activityCDHelper->SetRemaining(static_cast<float>(GetRemainTime()));
    Log::Info(Str("VelmoraSeasonManager: a season ended; ", rewards.size(), " unclaimed rewards granted"));
    VelmoraSeasonOpenOverDialogData data;
    data.isOpen = false;
    // Runs long after this function has returned, so it holds its own copies. Closing the dialog
    // leads to the reward popup if there are rewards, then to endAction and the start dialog.
    data.closeAction = [rewards, endAction](int) {
        if (rewards.empty()) {
            endAction(true);
            return;
        }
        UIManager::PopRewards(
            Localized("30192"), rewards, [endAction] { endAction(true); }, Localized("30193"), 10, true,
            false);
    };
    // If the dialog does not open, nobody would call closeAction and the check would never finish.
    if (!Open(UIFormType::VelmoraSeasonOpenOverDialog,
              std::make_shared<VelmoraSeasonOpenOverDialogData>(data)))
        endAction(true);
}

void VelmoraSeasonManager::FinishCheck(bool newSeason) {
    if (!newSeason) {
        // In a running season the start dialog appears once, and not before level 27. A new season
        // skips this test.
        if (stateData->has_show_start_popup || PuzzleMatchManager::CurrentLevel() < 27) {
            isCheckingVersion = false;
            return;
        }
        // Saved before the dialog opens, so leaving the game while it is up does not bring it back
        // at the next start.
        stateData->has_show_start_popup = true;
        Save();
        ProgressSave::Now();
    }
    OpenStartDialog();
    EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
    isCheckingVersion = false;
}

void VelmoraSeasonManager::OpenStartDialog() {
    auto data = std::make_shared<VelmoraSeasonOpenOverDialogData>();
    data->isOpen = true;
    data->closeAction = [](int result) {
        // Only the play button, with result 1, leads on to the season screen; closing gives 0 and
        // ends here.
        if (result <= 0) return;
        auto screen = std::make_shared<VelmoraSeasonDialogData>();
        screen->source = 2;
        Open(UIFormType::VelmoraSeasonUI, screen);
    };
    Open(UIFormType::VelmoraSeasonOpenOverDialog, data);
}

void VelmoraSeasonManager::CheckShowAlertDialog() {
    Init();
    // The reminder is for players from level 27 on without the pass, and comes at most once per
    // season because the flag lives in the season state.
    if (PuzzleMatchManager::CurrentLevel() < kAlertLevel || stateData->has_buy_pass ||
        stateData->has_show_remind_popup)
        return;
    const float left = CurrentCD();
    // At 0 the season is already over and belongs to the season check, so only the stretch from
    // just above 0 up to kRemindSeconds counts.
    if (left <= 0.0f || left > kRemindSeconds) return;
    auto data = std::make_shared<VelmoraSeasonAlertDialogData>();
    data->purchase_id = PurchaseId();
    if (const DRShop* row = PassShopItem()) data->price = row->Price();
    data->source_type = 999;
    data->OnCloseAction = [] {};
    data->PurchaseSuccessDialogEnterMutexQueue = false;
    Open(UIFormType::VelmoraSeasonAlertDialog, data);
    SetRemindPopupShown();
}

}  // namespace DrelkGame
