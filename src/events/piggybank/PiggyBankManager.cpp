/*
 * Runs the bank's cycle on one optional record: Init loads or creates it, booked wins fill it, a
 * reached cap opens the sale, and purchases or the clock end it. The phase is not stored by name
 * but read from isFull and endTime together: not full means filling, full with time left means on
 * sale, full with none left means resting. Init comes first, because without a record wins are not
 * booked and the queries answer false or zero. A new cycle begins only inside Init, so a session
 * that has its record loaded stays in the resting phase.
 */
#include "events/piggybank/PiggyBankManager.h"

#include <exception>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "events/EventClock.h"
#include "events/EventShopServices.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/ItemManager.h"
#include "player/tables/DRShop.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {
constexpr int kDiamond = 2;
constexpr int kCoin = 3;

}  // namespace

int64_t PiggyBankManager::Now() {
    return EventClock::LocalWallSeconds();
}

void PiggyBankManager::Save() const {
    if (data) Engine::Preferences::SetString(kDataKey, data->ToText());
}

// Clears memory only. The text under kDataKey stays, and with initialised false the next Init
// reads it again.
void PiggyBankManager::ResetForRestart() {
    data.reset();
    beforeWin.reset();
    initialised = false;
    afterFull = false;
}

void PiggyBankManager::Init() {
    if (initialised) return;
    data.reset();
    if (Engine::Preferences::HasKey(kDataKey)) {
        const std::string text = Engine::Preferences::GetString(kDataKey);
        try {
            // Both parse and FromJson can throw; data is then still empty, and the default record
            // further down takes its place.
            data = PiggyBankData::FromJson(nlohmann::json::parse(text));
        } catch (const std::exception& e) {
            // Kept aside for a look; the bank starts afresh rather than failing every start.
            Log::Error(Str("PiggyBankManager: the saved record cannot be read (", e.what(),
                           "); kept aside, starting a new one"));
            Engine::Preferences::SetString(std::string(kDataKey) + "_unreadable", text);
        }
        if (data && CanStartNextCycle()) {
            data->coinNum = 0;
            data->diamondNum = 0;
            // With isFull false, -1 acts as no deadline: GetRemainTime gives 0 and
            // CanStartNextCycle stays false.
            data->endTime = -1;
            data->isFull = false;
            data->highLevelBought = false;
            data->commonBought = false;
            data->lastBuyTipsShown = false;
            Log::Info("PiggyBankManager: StartNextCycle");
        }
    }
    if (!data) data = PiggyBankData{};
    // Writes through data unchecked, so a record must exist by now; it also sets the caps that the
    // next check compares with.
    ApplyShopConfig();
    // A cap lowered to the amount or below it makes the bank full, never stuck.
    MakeFullWhenAtCap(false);
    Save();
    initialised = true;
}

void PiggyBankManager::ApplyShopConfig() {
    if (const DRShop* row = EventShopServices::ShopRow(kCommonShopId)) {
        if (auto items = ItemManager::Instance().HandleRewardStr(row->Reward()))
            for (const RewardItem& item : *items) {
                // Caps are taken from the row at each Init, so a changed row also applies to a
                // cycle under way. If an id occurs twice, the last amount counts.
                if (item.rewardID == kDiamond) data->diamondCap = item.rewardNum;
                if (item.rewardID == kCoin) data->coinCap = item.rewardNum;
            }
    } else {
        Log::Warning(Str("PiggyBankManager: shop row ", kCommonShopId, " is missing; the bank stays hidden"));
    }
    data->commonShopId = kCommonShopId;
    data->highLevelShopId = kHighLevelShopId;
    data->diamondPerWin = kDiamondPerWin;
    data->coinPerWin = kCoinPerWin;
}

void PiggyBankManager::StartFullCountdown() {
    data->endTime = Now() + kBuySeconds;
}

// One cap is enough. With caps of, say, 4000 diamonds and 1000 coins, the tenth win from empty
// gives 4000 and 800, and the bank is full. The isFull test keeps a later call from restarting the
// countdown.
void PiggyBankManager::MakeFullWhenAtCap(bool byWin) {
    if (!data || data->isFull || data->coinCap <= 0 || data->diamondCap <= 0) return;
    if (data->coinNum < data->coinCap && data->diamondNum < data->diamondCap) return;
    data->isFull = true;
    StartFullCountdown();
    if (byWin) afterFull = true;
}

bool PiggyBankManager::Enable() const {
    return PuzzleMatchManager::CurrentLevel() >= startLevel;
}

bool PiggyBankManager::HasPiggyBank() const {
    if (!Enable() || !data) return false;
    // Without caps (row 24 missing or without coins and diamonds) there is no bank to fill.
    if (data->coinCap <= 0 || data->diamondCap <= 0) return false;
    return !data->isFull || GetRemainTime() >= 1;
}

int64_t PiggyBankManager::GetRemainTime() const {
    if (!data) return 0;
    const int64_t now = Now();
    return data->endTime > now ? data->endTime - now : 0;
}

bool PiggyBankManager::CanAutoPopup() const {
    return HasPiggyBank() && data->isFull;
}

// The rest lasts a whole day: with endTime 1000, a clock of 87399 is 86399 past it and too early,
// while 87400 starts the next cycle.
bool PiggyBankManager::CanStartNextCycle() const {
    return data && data->isFull && Now() - data->endTime > kRestSeconds;
}

// Answering true uses up the tip: the flag is saved first, so it comes once per cycle, and only if
// the time ran out with neither row bought.
bool PiggyBankManager::CheckAndShowPopupLastBuyTips() {
    if (!Enable() || !data || !data->isFull || GetRemainTime() != 0) return false;
    if (data->lastBuyTipsShown || data->highLevelBought || data->commonBought) return false;
    data->lastBuyTipsShown = true;
    Save();
    return true;
}

void PiggyBankManager::LevelSuccessAddProgress() {
    if (!data || data->isFull) return;
    if (data->coinCap <= 0 || data->diamondCap <= 0) return;
    // Amounts already at a cap take nothing more from this win; the bank just turns full.
    if (data->coinNum >= data->coinCap || data->diamondNum >= data->diamondCap) {
        MakeFullWhenAtCap(true);
        Save();
        return;
    }
    data->coinNum += data->coinPerWin;
    data->diamondNum += data->diamondPerWin;
    MakeFullWhenAtCap(true);
    Save();
}

void PiggyBankManager::BookLevelWin() {
    // Cleared before the tests, so a win that is not booked leaves no snapshot of an earlier one.
    beforeWin.reset();
    if (!data || PuzzleMatchManager::CurrentLevel() < kCellLevel || !HasPiggyBank()) return;
    // Must be copied before the amounts change. A full bank still on sale gets a snapshot too,
    // although LevelSuccessAddProgress then adds nothing.
    beforeWin = *data;
    LevelSuccessAddProgress();
}

void PiggyBankManager::BuyCommonShop(const std::function<void()>& cycleEndCallBack) {
    if (!data) return;
    data->commonBought = true;
    Save();
    if (CheckEndCurrentCycle() && cycleEndCallBack) cycleEndCallBack();
    EventManager::Instance().NotifyEvent(Constant::Event::MoneyBoxStatusChanged, {});
}

void PiggyBankManager::BuyHighLevelShop(const std::function<void()>& cycleEndCallBack) {
    if (!data) return;
    data->highLevelBought = true;
    Save();
    if (CheckEndCurrentCycle() && cycleEndCallBack) cycleEndCallBack();
    EventManager::Instance().NotifyEvent(Constant::Event::MoneyBoxStatusChanged, {});
}

bool PiggyBankManager::CheckEndCurrentCycle() {
    if (!data || !data->commonBought || !data->highLevelBought) return false;
    // Pulls the deadline back to the present: the remaining time drops to 0, which hides a full
    // bank, and its rest counts from here.
    data->endTime = Now();
    Save();
    return true;
}

void PiggyBankManager::OnShopRowGranted(int shopId) {
    // A grant may come before anything else has loaded the record, and without one the purchase
    // methods return with nothing recorded.
    Init();
    if (shopId == kCommonShopId)
        BuyCommonShop(nullptr);
    else if (shopId == kHighLevelShopId)
        BuyHighLevelShop(nullptr);
}

// Kept in the settings rather than in the record, so a new cycle does not clear it; without a
// settings component the answer is false.
bool PiggyBankManager::hasShowPiggyBankPopup() const {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    return settings && settings->GetBool(kShownPopupKey, false);
}

void PiggyBankManager::SetHasShowPiggyBankPopup(bool value) {
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>())
        settings->SetBool(kShownPopupKey, value);
}

}  // namespace DrelkGame
