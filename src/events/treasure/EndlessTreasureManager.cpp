/*
 * Runs the event's clock and pays its packs, all on one record, Data, which Save writes to
 * Preferences. Init loads the record, works out from the saved start and the present time whether
 * the event is open, and sets the countdown that Update runs down before calling Init again.
 * Purchase pays a free pack itself but hands a bought one to the store, whose step comes back
 * through OnPackPurchased; both ways end in RoundNext. Milestone claims go through TrickGiftPack
 * and leave the chain alone.
 */
#include "events/treasure/EndlessTreasureManager.h"

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundations/constant/Constant.h"
#include "foundations/time/DateTime.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/LevelDialogServices.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "themes/vibe/VibeThemeManager.h"
#include "ui/UIManager.h"

namespace DrelkGame {

namespace {

constexpr int64_t kTicksPerHour = DateTime::TicksPerHour;

// A reward string that yields no list becomes an empty one, so callers need no null test.
std::vector<RewardItem> Items(const EndlessTreasureItemData& pack) {
    auto items = ItemManager::Instance().HandleRewardStr(pack.GetRewardStr());
    return items ? *items : std::vector<RewardItem>{};
}

const DRShop* ShopRow(int id) {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* shop = tables ? tables->GetDataTable<DRShop>() : nullptr;
    return shop ? shop->GetDataRow(id) : nullptr;
}

// Grants in one save: a kill after it finds everything, before it nothing.
void GrantAll(const std::vector<RewardItem>& items) {
    for (const RewardItem& item : items)
        ItemManager::Instance().GetReward(item, EndlessTreasureManager::Source, true);
}

}  // namespace

int64_t EndlessTreasureManager::NowTicks() {
    return DateTime::Now().Ticks();
}

void EndlessTreasureManager::Load() {
    Data = EndlessTreasureData();
    if (!Engine::Preferences::HasKey(DataKey)) return;
    const std::string text = Engine::Preferences::GetString(DataKey);
    try {
        Data = nlohmann::json::parse(text).get<EndlessTreasureData>();
        // Fits an older record to the config's number of milestones: added ones start unclaimed,
        // surplus flags are dropped.
        if (Data.milestoneClaimed.size() != Config.OnceTreasureNeedConfig.size())
            Data.milestoneClaimed.resize(Config.OnceTreasureNeedConfig.size(), false);
    } catch (const std::exception& e) {
        // Kept aside, not lost, and the event starts again rather than failing every start.
        Engine::Log::Error(Engine::Str("EndlessTreasureManager: the saved record cannot be read (", e.what(),
                                       "); kept as \"", DataKey, ".unreadable\" and a fresh record is used"));
        Engine::Preferences::SetString(std::string(DataKey) + ".unreadable", text);
        Data = EndlessTreasureData();
    }
}

// Changes memory only; Init saves afterwards. The new cycle starts at the moment it is noticed,
// not at a multiple of 132 hours from the last one.
void EndlessTreasureManager::StartCycle(int64_t now) {
    m_IsActive = true;
    Data.cycleStartTicks = now;
    Data.collectedCount = 0;
    Data.milestoneClaimed.assign(Config.OnceTreasureNeedConfig.size(), false);
    Data.chainPosition = 0;
}

void EndlessTreasureManager::Init() {
    // Reads the stored record again on each call, so a change to Data that was not saved is lost
    // here.
    Load();
    const int64_t now = NowTicks();
    if (Data.cycleStartTicks < 1) {
        if (PuzzleMatchManager::CurrentLevel() >= GateLevel &&
            VibeThemeManager::Instance().GetActiveDay() >= GateActiveDays)
            StartCycle(now);
        time = FirstWaitSeconds;
    } else {
        // At 40 hours elapsed the event is open with 56 hours left, 201600 seconds; at 100 it
        // rests with 32 left, 115200 seconds; at 132 or more a new cycle starts. Since the saved
        // start decides this, an early call within a cycle only sets the countdown anew.
        const int64_t elapsed = now - Data.cycleStartTicks;
        if (elapsed < OpenHours * kTicksPerHour) {
            m_IsActive = true;
            time = static_cast<float>(static_cast<double>(OpenHours * kTicksPerHour - elapsed) /
                                      DateTime::TicksPerSecond);
        } else if (elapsed < CycleHours * kTicksPerHour) {
            m_IsActive = false;
            time = static_cast<float>(static_cast<double>(CycleHours * kTicksPerHour - elapsed) /
                                      DateTime::TicksPerSecond);
        } else {
            StartCycle(now);
            time = FirstWaitSeconds;
        }
    }
    Save();
}

void EndlessTreasureManager::Save() {
    Engine::Preferences::SetString(DataKey, Data.ToJson());
    ProgressSave::Now();
    // Sent last, so listeners that read the record see what has been stored.
    EventManager::Instance().NotifyEvent(Constant::Event::EndlessTreasureUpdate, {});
}

int EndlessTreasureManager::GetLeftTime() const {
    if (Data.cycleStartTicks == 0) return -1;
    const int64_t elapsed = NowTicks() - Data.cycleStartTicks;
    if (elapsed >= OpenHours * kTicksPerHour) return -1;
    // Whole seconds, rounded down, so the last part of a second gives 0 while -1 means not started
    // or no longer open.
    return static_cast<int>((OpenHours * kTicksPerHour - elapsed) / DateTime::TicksPerSecond);
}

EndlessTreasureItemData EndlessTreasureManager::GetTreasureData(int index, int& Round) const {
    Round = Data.GetChainIndex(index);
    const EndlessTreasureItemData& entry = Config.GetLoopTreasureConfig(Round);
    if (entry.IsFree()) return entry;
    const DRShop* row = ShopRow(entry.TreasureID);
    if (!row) {
        Engine::Log::Error(
            Engine::Str("EndlessTreasureManager: no shop row ", entry.TreasureID, " for a chain pack"));
        // Round is already set, and the caller still gets an entry, with whatever rewards the
        // config itself gives it.
        return entry;
    }
    return EndlessTreasureItemData(entry.TreasureID, row->Reward());
}

void EndlessTreasureManager::Purchase(int chainIndex, std::function<void()> successAction) {
    // Once a pack is collected the current index has moved on, so a second tap on the same entry
    // stops here and is not paid again.
    if (chainIndex != Data.GetChainIndex(0)) {
        Engine::Log::Warning(
            Engine::Str("EndlessTreasureManager: pack ", chainIndex, " is not the current one"));
        return;
    }
    const EndlessTreasureItemData& entry = Config.GetLoopTreasureConfig(chainIndex);
    if (entry.IsFree()) {
        // Built once, so the list granted is the list shown. The inner scope ends the batch before
        // the popup opens, and successAction waits for the popup.
        const std::vector<RewardItem> items = Items(entry);
        {
            ProgressSave::Batch batch;
            GrantAll(items);
            RoundNext();
        }
        UIManager::PopRewards("", items, std::move(successAction), "", 2, true, false);
        return;
    }
    const DRShop* row = ShopRow(entry.TreasureID);
    const auto& services = LevelDialogServices::Get();
    if (!row || !services.buyProduct) {
        Engine::Log::Error(
            Engine::Str("EndlessTreasureManager: pack ", entry.TreasureID, " cannot be bought"));
        return;
    }
    // The grant records the purchase and takes the chain's step (OnPackPurchased), in its save.
    services.buyProduct(
        *row, PurchaseSource,
        [] { EventManager::Instance().NotifyEvent(Constant::Event::UpdateShopInfo, {}); },
        std::move(successAction));
}

// The two counters rise together. chainPosition is kept unwrapped and GetChainIndex wraps it on
// reading, so position 9 is entry 0 again.
void EndlessTreasureManager::RoundNext() {
    ++Data.collectedCount;
    ++Data.chainPosition;
    Save();
}

void EndlessTreasureManager::OnPackPurchased(int shopId) {
    // A purchase may be delivered before Init has run. Without this the comparison would use an
    // empty record, and RoundNext's Save would write that over the stored one.
    if (Data.cycleStartTicks < 1) Load();
    const EndlessTreasureItemData& current = Config.GetLoopTreasureConfig(Data.GetChainIndex(0));
    if (current.TreasureID != shopId) {
        // Delivered again after the chain moved on (or in a new cycle): its items are paid, the
        // chain stays where it is.
        Engine::Log::Warning(Engine::Str("EndlessTreasureManager: pack ", shopId,
                                         " is not the current chain pack; no step taken"));
        return;
    }
    RoundNext();
}

void EndlessTreasureManager::TrickGiftPack(int index, std::function<void()> RefreshGiftPack) {
    // The range is tested first because IsMilestoneClaimed clamps its index: with three flags, 5
    // would be answered for the last milestone.
    if (index < 0 || index >= static_cast<int>(Config.OnceTreasureConfig.size()) ||
        Data.IsMilestoneClaimed(index) || Data.collectedCount < Config.GetOnceTreasureNeedConfig(index))
        return;
    const std::vector<RewardItem> items = Items(Config.GetOnceTreasureConfig(index));
    {
        ProgressSave::Batch batch;
        GrantAll(items);
        // Set inside the batch with the grant, so the items and the flag that stops a second claim
        // are stored together.
        Data.SetMilestoneClaimed(index, true);
        Save();
    }
    UIManager::PopRewards("", items, std::move(RefreshGiftPack), "", 2, true, false);
}

bool EndlessTreasureManager::HasFreeReward() const {
    return Config.GetLoopTreasureConfig(Data.GetChainIndex(0)).IsFree();
}

bool EndlessTreasureManager::HasUnPickUpPack() const {
    for (int i = 0; i < static_cast<int>(Config.OnceTreasureNeedConfig.size()); ++i)
        if (Data.collectedCount >= Config.OnceTreasureNeedConfig[static_cast<size_t>(i)] &&
            !Data.IsMilestoneClaimed(i))
            return true;
    return false;
}

// True once per local calendar day for each key, and the asking itself uses up the day. While the
// event is closed nothing is stored, so the day's answer is still there when it opens.
bool EndlessTreasureManager::DailyCheck(const char* key) {
    if (!m_IsActive) return false;
    const DateTime now(NowTicks());
    if (Engine::Preferences::HasKey(key)) {
        try {
            const DateTime last(std::stoll(Engine::Preferences::GetString(key)));
            // Compares calendar days, not 24 hours: 23:50 and 00:10 count as two days.
            if (last.DayNumber() == now.DayNumber()) return false;
        } catch (const std::exception&) {
            Engine::Log::Warning(Engine::Str("EndlessTreasureManager: ", key, " is not a time; asked again"));
        }
    }
    Engine::Preferences::SetString(key, std::to_string(now.Ticks()));
    ProgressSave::Now();
    return true;
}

bool EndlessTreasureManager::IsDayFirstRedDot() {
    return DailyCheck(DayRedDotFirstKey);
}
bool EndlessTreasureManager::CheckDayFirstOpen() {
    return DailyCheck(DayOpenFirstKey);
}
bool EndlessTreasureManager::CheckDayFinshLevelFirst() {
    return DailyCheck(DayFinishLevelFirstKey);
}

bool EndlessTreasureManager::HasRedDot() {
    // Each is asked every time: the first one spends the day's red dot.
    const bool day = IsDayFirstRedDot();
    const bool free = HasFreeReward();
    const bool pack = HasUnPickUpPack();
    return day || free || pack;
}

void EndlessTreasureManager::ResetTreasureData() {
    Data = EndlessTreasureData();
    // Must come before Init, which loads from Preferences and would otherwise bring the old record
    // back.
    Save();
    Init();
}

void EndlessTreasureManager::Update() {
#ifndef NDEBUG
    // A developer's shortcut, in debug builds only.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::P)) ResetTreasureData();
#endif
    // time starts at 0, so if Init has not been called yet, the first frame with a positive delta
    // calls it. Init sets a new positive time in every branch, which keeps it from running each
    // frame.
    if (time >= 0) {
        time -= Engine::Time::deltaTime();
        if (time < 0) Init();
    }
}

}  // namespace DrelkGame
