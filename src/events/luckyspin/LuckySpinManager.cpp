/*
 * Holds the wheel's prize list, draws prizes and makes sure a paid spin is not lost. PaySpin takes
 * the diamonds, draws through DoSpin and stores the result as owed in one save; CollectOwed later
 * clears that record and pays, again in one save. Init must run first: it fills the prize list and
 * pays a prize left over from the last run. The automatic opening marks and the spin count live in
 * the settings component, and reads fall back to defaults when it is absent.
 */
#include "events/luckyspin/LuckySpinManager.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "foundations/constant/Constant.h"
#include "foundations/time/ServerClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/item/ItemManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "shell/proxy/ProxyManager.h"
#include "themes/TileThemeManager.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// The draw's fixed weights: r in 0..99 to a prize index.
int WeightedIndex(int r) {
    // Each entry is the highest r for its index, so an index's weight is the gap to the entry
    // before. r of 0 or 1 gives index 0 (2 in 100), 2 to 23 gives index 1 (22 in 100), and 88 to
    // 99 gives index 7 (12 in 100).
    static constexpr int kUpper[] = {1, 23, 35, 53, 69, 79, 87, 99};
    for (int i = 0; i < 8; ++i)
        if (r <= kUpper[i]) return i;
    return 7;
}

}  // namespace

void LuckySpinManager::Init() {
    const RewardItem candidates[] = {Prize(3, "coin", 1000),
                                     Prize(1001, "Gloves", 1),
                                     Prize(3, "coin", 200),
                                     Prize(1002, "RollBack", 1),
                                     Prize(1003, "Fan", 1),
                                     Prize(1004, "Magnet", 1),
                                     Prize(TileItemId, "marriageTile", TilesPerPrize),
                                     Prize(1005, "AddSlot", 1),
                                     Prize(3, "coin", 500)};
    ChristSpinInfo = {};
    ChristSpinInfo.enable = true;
    ChristSpinInfo.start_level = ENABLE_LEVEL;
    const bool full = TileThemeManager::Instance().FullTile();
    // The wheel has eight slots. Once the tile set is full, slot 6 takes the ninth candidate, 500
    // coins, in place of the tiles.
    for (int i = 0; i < 8; ++i)
        ChristSpinInfo.prizes.push_back(i == 6 && full ? candidates[8] : candidates[i]);
    Reward = {};
    // Comes after the prize list is built. Paying may reach the tile themes and ItemManager, so
    // both must be ready before Init.
    LoadOwed();
    if (m_Owed) {
        Engine::Log::Info("LuckySpinManager: a prize of the last run was not collected; it is paid now");
        CollectOwed(false);
    }
}

bool LuckySpinManager::IsSpinEnable() const {
    // False until Init has filled the prize list.
    return !ChristSpinInfo.prizes.empty() && ChristSpinInfo.enable &&
           PuzzleMatchManager::CurrentLevel() >= ENABLE_LEVEL;
}

bool LuckySpinManager::NeedAutoOpen() const {
    if (!IsSpinEnable()) return false;
    const int64_t now = ServerClock::Instance().GetServerNow();
    // A negative time means the server clock is not known yet, so the day cannot be compared.
    if (now < 0) return false;
    const Framework::SettingComponent* settings = Settings();
    int64_t last = 0;
    if (settings) {
        const std::string text = settings->GetString(AUTO_OPEN_TIME_STAMP, "0");
        try {
            size_t used = 0;
            last = std::stoll(text, &used);
            // stoll stops at the first character that is not a digit: "12ab" would read as 12 with
            // used at 2. Such text counts as no stamp, like text that throws.
            if (used != text.size()) last = 0;
        } catch (const std::exception&) {
            last = 0;
        }
    }
    if (last < 1) return true;
    return !TimeUtility::IsSameDay(TimeUtility::FromUnixSeconds(last), TimeUtility::FromUnixSeconds(now));
}

void LuckySpinManager::SetNeedAutoOpen(bool value) {
    // Only false has an effect: it stamps the current server time, which makes NeedAutoOpen false
    // for the rest of that day.
    if (value) return;
    const int64_t now = ServerClock::Instance().GetServerNow();
    Framework::SettingComponent* settings = Settings();
    if (now < 0 || !settings) return;
    settings->SetString(AUTO_OPEN_TIME_STAMP, std::to_string(now));
    ProgressSave::Now();
}

bool LuckySpinManager::AutoShowSpinDialogWhenToHome() const {
    const Framework::SettingComponent* settings = Settings();
    return settings ? settings->GetBool(AutoShowKey, true) : true;
}

void LuckySpinManager::SetAutoShowSpinDialogWhenToHome(bool value) {
    if (Framework::SettingComponent* settings = Settings()) settings->SetBool(AutoShowKey, value);
    ProgressSave::Now();
}

int LuckySpinManager::PlaySpinCount() const {
    const Framework::SettingComponent* settings = Settings();
    return settings ? settings->GetInt(PlaySpinCountKey, 0) : 0;
}

void LuckySpinManager::SetPlaySpinCount(int value) {
    // Does not save by itself; PaySpin saves the count together with the diamonds and the prize.
    if (Framework::SettingComponent* settings = Settings()) settings->SetInt(PlaySpinCountKey, value);
}

// The tables are flat pairs of spin count and prize index. A pair 5, 2 would force index 2 on the
// fifth spin; other counts give nothing and leave the draw to the weights. The loop bound ignores
// an unpaired last entry.
std::optional<int> LuckySpinManager::GetFloorReward() const {
    const int count = PlaySpinCount();
    auto walk = [count](const auto& table) -> std::optional<int> {
        for (size_t i = 0; i + 1 < table.size(); i += 2)
            if (table[i] == count) return table[i + 1];
        return std::nullopt;
    };
    return TileThemeManager::Instance().FullTile() ? walk(coinFloorsReward) : walk(themeFloorsReward);
}

void LuckySpinManager::DoSpin(const std::function<void(int)>& end) {
    const int r = Engine::Random::Range(0, 100);  // drawn even when a floor applies
    // Raised before the floor lookup, so the count includes this spin: the first spin looks up 1.
    SetPlaySpinCount(PlaySpinCount() + 1);
    const int index = GetFloorReward().value_or(WeightedIndex(r));
    // An index outside the list leaves Reward untouched; PaySpin has emptied it beforehand, so
    // nothing becomes owed.
    if (index >= 0 && index < static_cast<int>(ChristSpinInfo.prizes.size()))
        Reward = ChristSpinInfo.prizes[index];
    if (end) end(index);
    EventManager::Instance().NotifyEvent(Constant::Event::UIMainButtonRefresh, {});
}

void LuckySpinManager::ChangeSpinInfo() {
    // Must give the same prize that Init puts in slot 6 for a full set, so that a restart does not
    // change the wheel.
    if (ChristSpinInfo.prizes.size() > 7) ChristSpinInfo.prizes[6] = Prize(3, "coin", 500);
}

bool LuckySpinManager::PaySpin(const std::function<void(int)>& end) {
    auto user = ProxyManager::userProxy();
    if (!user || user->Model().DiamondCount < SPIN_COST_DIAMOND_COUNT) return false;
    int drawn = -1;
    {
        // The batch joins the payment, the spin count and the owed prize, so that a save does not
        // hold one without the others.
        ProgressSave::Batch batch;
        user->AddDiamond(-SPIN_COST_DIAMOND_COUNT, true);
        Reward = {};
        DoSpin([&drawn](int index) { drawn = index; });
        if (Reward.rewardID != 0) m_Owed = Reward;
        StoreOwed();
        ProgressSave::Now();
    }
    // Called after the batch has ended, so the dialog's reaction is not part of the save.
    if (end) end(drawn);
    return true;
}

bool LuckySpinManager::CollectOwed(bool doubled) {
    if (!m_Owed) return false;
    const RewardItem prize = *m_Owed;
    // Cleared before paying, so a second call, even one made during the payment, returns false and
    // pays nothing.
    m_Owed.reset();
    ProgressSave::Batch batch;
    StoreOwed();
    if (prize.rewardID == TileItemId) {
        // Tiles past the full set are not kept; the ad doubles no tiles.
        TileThemeManager& themes = TileThemeManager::Instance();
        if (!themes.FullTile()) themes.CollectTile(prize.rewardNum);
    } else {
        RewardItem paid = prize;
        // Only the amount doubles: 200 coins become 400.
        if (doubled) paid.rewardNum *= 2;
        ItemManager::Instance().GetReward(paid, Source, false);
    }
    ProgressSave::Now();
    return true;
}

void LuckySpinManager::LoadOwed() {
    m_Owed.reset();
    const Framework::SettingComponent* settings = Settings();
    if (!settings || !settings->HasSetting(OwedPrizeKey)) return;
    const std::string text = settings->GetString(OwedPrizeKey, "");
    if (text.empty()) return;
    // With exceptions turned off, broken text yields a discarded value that fails the is_object
    // test below instead of throwing.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer() || !j.contains("num") ||
        !j["num"].is_number_integer() || !j.value("name", nlohmann::json()).is_string()) {
        Engine::Log::Error("LuckySpinManager: the owed prize cannot be read; it is dropped: " + text);
        return;
    }
    const int64_t num = j["num"].get<int64_t>();
    // The upper bound keeps the amount within int32, also after CollectOwed doubles it: 100000
    // becomes 200000.
    if (num <= 0 || num > 100000) {
        Engine::Log::Error("LuckySpinManager: the owed prize has an unusable amount; it is dropped: " + text);
        return;
    }
    m_Owed = RewardItem(j["id"].get<int32_t>(), j["name"].get<std::string>(), static_cast<int32_t>(num));
}

// Only writes the setting; callers follow with ProgressSave::Now. The keys id, name and num must
// match those LoadOwed reads.
void LuckySpinManager::StoreOwed() {
    Framework::SettingComponent* settings = Settings();
    if (!settings) return;
    if (!m_Owed) {
        settings->SetString(OwedPrizeKey, "");
        return;
    }
    settings->SetString(
        OwedPrizeKey,
        nlohmann::json{{"id", m_Owed->rewardID}, {"name", m_Owed->rewardName}, {"num", m_Owed->rewardNum}}
            .dump());
}

}  // namespace DrelkGame
