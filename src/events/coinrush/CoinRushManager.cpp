/*
 * Holds the coin rush record and applies its rules: when the event is open, how a rush moves on or
 * ends, and what it pays. Init must run first, since most methods do nothing without a record.
 * StartCoinRush begins a rush, AddLevel and ClearLevel follow wins and losses, and GetReward is
 * the one place that pays and ends the rush. Changes are saved to one stored record, and listeners
 * are told through the CoinRushUpdate event.
 */
#include "events/coinrush/CoinRushManager.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "events/EventRecordJson.h"
#include "events/coinrush/CoinRushDialogParams.h"
#include "events/coinrush/CoinRushWinParams.h"
#include "events/streakwin/StreakWinManager.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "foundations/time/DateTime.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/TimeFormatType.h"
#include "foundations/time/TimeUtility.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/setting/SaveScope.h"
#include "framework/setting/SettingComponent.h"
#include "match/PuzzleMatchManager.h"
#include "player/proxy/UserProxy.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

// Players left after each rush level, lowest and highest. No range reaches above the lowest value
// of the one before, so the field never grows from one level to the next; new numbers must keep to
// that.
constexpr std::array<std::pair<int, int>, CoinRushManager::Max_Level> kFieldSizes{
    {{65, 75}, {40, 45}, {30, 40}, {26, 30}, {24, 26}, {22, 24}, {13, 22}}};

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// The fallback serves when there is no config component or the key is not in it.
int SceneId(const char* key, int fallback) {
    auto* config = Framework::Components::Get<Framework::ConfigComponent>();
    return config && config->HasConfig(key) ? config->GetInt(key) : fallback;
}

// Whole seconds, cut and not rounded, so that "now" and the local clock's second agree: the day
// then ends at 23:59:59 and never at the next midnight.
int64_t NowSeconds() {
    return GameClock::UtcNow();
}

const char* TrueFalse(bool v) {
    return v ? "True" : "False";
}

}  // namespace

std::string CoinRushManager::DayCountdownText(int seconds) {
    return TimeUtility::FormatCountdown(seconds, TimeFormatType::HH_MM_SS, "{0}:{1}:{2}", true);
}

// Levels outside the table use its nearest end: 0 gives the first range, 65 to 75, and 9 gives the
// last, 13 to 22.
std::pair<int, int> CoinRushManager::FieldRange(int rushLevel) {
    return kFieldSizes[std::clamp(rushLevel, 1, Max_Level) - 1];
}

void CoinRushManager::Init() {
    if (initialised) return;
    initialised = true;
    cachedNow = NowSeconds();
    // -1 means not decided yet. The choice is taken once from the streak win event and stored, so
    // a later change there does not alter it.
    if (Framework::SettingComponent* settings = Settings();
        settings && settings->GetInt(kDirectEnableSetting, -1) == -1) {
        settings->SetInt(kDirectEnableSetting, StreakWinManager::Instance()->Enable() ? 1 : 0);
        settings->Save();
    }
    if (Engine::Preferences::HasKey(kRecordKey)) {
        const std::string text = Engine::Preferences::GetString(kRecordKey);
        record = CoinRushStateRecord::FromJson(text);
        // Text that cannot be read is set aside before the fresh record below is saved under the
        // same key and replaces it.
        if (!record) EventRecordJson::KeepAside("CoinRushManager", kRecordKey, text);
    }
    if (!record) {
        record = CoinRushStateRecord{};
        Save();
    }
    UpdateInfo();
}

// Open from the required level on, either through the direct setting or once the opening time has
// passed.
bool CoinRushManager::Enable() {
    if (PuzzleMatchManager::CurrentLevel() < kOpenLevel) return false;
    if (Framework::SettingComponent* settings = Settings();
        settings && settings->GetInt(kDirectEnableSetting, -1) == 1)
        return true;
    if (!record || record->openTime <= 0) return false;
    // Once the cached time is past the opening, the answer stays true without another look at the
    // clock.
    if (cachedNow > record->openTime) return true;
    cachedNow = NowSeconds();
    return cachedNow > record->openTime;
}

// Counts to 23:59:59: midnight gives 86399 and the last second of the day gives 0.
int CoinRushManager::SecondsLeftToday() const {
    const DateTime now = TimeUtility::FromUnixSeconds(NowSeconds());
    return 86399 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
}

void CoinRushManager::UpdateInfo() {
    Framework::SettingComponent* settings = Settings();
    const bool direct = settings && settings->GetInt(kDirectEnableSetting, -1) == 1;
    if (!record || (record->openTime <= 0 && !direct)) return;
    todayLeftTime = SecondsLeftToday();
    // Below 1 there has been no pay-out, so there is no day to compare with.
    if (record->lastRewardTime >= 1) {
        const DateTime last = TimeUtility::FromUnixSeconds(record->lastRewardTime);
        const DateTime today = TimeUtility::FromUnixSeconds(NowSeconds());
        // Only a pay-out of an earlier day frees the count: a clock set back before the last
        // pay-out does not open three more.
        if (last.DayNumber() < today.DayNumber()) record->todayRewardCount = 0;
    }
}

// Ticks only while seconds are left, so it rests until UpdateInfo or EnableCoinRushAct sets them.
void CoinRushManager::Update() {
    if (todayLeftTime < 1) return;
    secondTimer += Engine::Time::deltaTime();
    if (secondTimer < 1.0f) return;
    secondTimer -= 1.0f;
    if (--todayLeftTime > 0) return;
    if (record) record->todayRewardCount = 0;
    // The count ran out at 23:59:59, and the same moment of the next day is 86400 seconds on.
    todayLeftTime = 86400;
    NotifyUpdate();
}

// The return to the game reads the clock again, as time may have passed without any ticks.
void CoinRushManager::OnApplicationFocus(bool focused) {
    if (!focused) return;
    UpdateInfo();
    NotifyUpdate();
}

// Loads all fifteen pictures on the first call and does not try again if one fails. An id outside
// 1 to 15 gets picture 1.
std::shared_ptr<Engine::Sprite> CoinRushManager::GetPlayerSprite(int id) {
    if (!spritesLoaded) {
        spritesLoaded = true;
        for (int i = 1; i <= 15; ++i)
            playerSprites[i] = AssetUtility::LoadSpriteSync("CoinRush/ui_PK_" + std::to_string(i));
    }
    auto it = playerSprites.find(id >= 1 && id <= 15 ? id : 1);
    return it == playerSprites.end() ? nullptr : it->second;
}

// Works once: with an opening time set, later calls change nothing.
void CoinRushManager::EnableCoinRushAct() {
    if (!record || record->openTime > 0) return;
    record->hasStart = false;
    record->lastRewardTime = 0;
    record->todayRewardCount = 0;
    todayLeftTime = SecondsLeftToday();
    // This is 23:59:59 of today, and Enable asks for a later time, so the event opens at the next
    // midnight. Called at 10:00:00, it adds 50399 seconds.
    record->openTime = NowSeconds() + todayLeftTime;
    Save();
    NotifyUpdate();
}

void CoinRushManager::StartCoinRush() {
    if (!record) return;
    record->level = 0;
    record->hasStart = true;
    record->curPlayerNum = kFieldSize;
    Save();
    NotifyUpdate();
}

void CoinRushManager::AddLevel() {
    if (!record || !Enable() || !record->hasStart) return;
    record->level = std::min(record->level + 1, Max_Level);
    // The old count is kept before the draw because the race dialog counts down from it to the new
    // one.
    record->lastPlayerNum = record->curPlayerNum;
    if (record->level >= 1) {
        const auto [low, high] = FieldRange(record->level);
        // The + 1 lets the highest value be drawn, as the upper bound of the range is not
        // included.
        record->curPlayerNum = Engine::Random::Range(low, high + 1);
    }
    Save();
}

void CoinRushManager::ClearLevel() {
    if (!record || !Enable() || !record->hasStart) return;
    // A finished rush whose race dialog never paid (the game ended during its animation) is paid
    // now, once, before the loss ends it.
    if (record->level >= Max_Level) {
        Engine::Log::Info("CoinRushManager: a finished rush was not paid; paying it before it ends");
        // Opened before the pay-out so that the coins and the reset below are committed together.
        // The reward has to be worked out before the reset, which would put the full field back
        // into the division.
        Framework::SaveScope together;
        GetReward(RewardNow());
        // No flight lands these coins: the counters hear of them now.
        EventManager::Instance().NotifyEvent(Constant::Event::UserDataCoinChangeNotify, {});
        record->level = 0;
        record->curPlayerNum = kFieldSize;
        record->lastPlayerNum = kFieldSize;
        Save();
        together.Commit();
        return;
    }
    record->hasStart = false;
    record->level = 0;
    record->curPlayerNum = kFieldSize;
    record->lastPlayerNum = kFieldSize;
    Save();
}

bool CoinRushManager::CheckShowDialog(bool fromLevelSuccess) {
    const bool enable = Enable();
    Engine::Log::Info(Engine::Str("Enable : ", TrueFalse(enable), " Start: ", TrueFalse(HasStart())));
    if (!record || !enable || !record->hasStart) return false;
    CoinRushDialogParams params;
    params.level = record->level;
    params.curPlayerNum = record->curPlayerNum;
    params.lastPlayerNum = record->lastPlayerNum;
    params.fromLevelSuccess = fromLevelSuccess;
    params.isFail = false;
    UIExtension::OpenUIForm(UIExtension::UI(), FormDialog, params, true, false);
    return true;
}

// Must be called before ClearLevel, which resets the level and ends the rush, so this would return
// false. The player counts stay 0 because the dialog hides them after a loss.
bool CoinRushManager::CheckFailShowDialog() {
    if (!record || !Enable() || !record->hasStart) return false;
    CoinRushDialogParams params;
    params.level = record->level;
    params.isFail = true;
    UIExtension::OpenUIForm(UIExtension::UI(), FormDialog, params, true, false);
    return true;
}

// The pot is split evenly and the remainder is dropped. A count of 0 pays nothing and avoids a
// division by zero.
int CoinRushManager::RewardNow() const {
    if (!record || record->curPlayerNum <= 0) return 0;
    return Reward_Total_Count / record->curPlayerNum;
}

bool CoinRushManager::CheckShowWinDialog() {
    // Paid once: the pay-out ends the rush, so a second call finds it idle.
    if (!record || record->level < Max_Level || !record->hasStart) return false;
    CoinRushWinParams params;
    params.playerNum = record->curPlayerNum;
    params.rewardNum = RewardNow();
    GetReward(params.rewardNum);
    UIExtension::OpenUIForm(UIExtension::UI(), FormWin, params, true, false);
    return true;
}

// Ending the rush here is what stops a second payment. The time stored with it lets UpdateInfo
// free the day's count on a later day.
void CoinRushManager::GetReward(int rewardNum) {
    if (!record) return;
    // The coins, the day's count and the rush's end reach the disk in one write.
    Framework::SaveScope together;
    if (auto user = ProxyManager::userProxy()) user->AddCoin(rewardNum, false);
    ++record->todayRewardCount;
    record->lastRewardTime = NowSeconds();
    record->hasStart = false;
    Save();
    if (!together.Commit()) Engine::Log::Error("CoinRushManager: the pay-out could not be written yet");
    NotifyUpdate();
}

// Offers a rush only when none is running and the day's limit is not reached.
void CoinRushManager::CheckShowStartDialog(int sceneId) {
    if (!record || !Enable()) return;
    if (record->hasStart || record->todayRewardCount > Daily_Max_Reward_Count - 1) return;
    if (sceneId == SceneId(Constant::Config::DressUpScene, 3)) {
        UIExtension::OpenUIForm(UIExtension::UI(), FormStart, {}, true, false);
    } else if (sceneId == SceneId(Constant::Config::DozevScene, 2)) {
        // Here only every third call that gets this far opens the offer: the third, the sixth and
        // so on.
        if (++checkStartTopCount % 3 == 0)
            UIExtension::OpenUIForm(UIExtension::UI(), FormStart, {}, true, false);
    }
}

void CoinRushManager::Save() {
    if (record) EventRecordJson::Store("CoinRushManager", kRecordKey, record->ToJson());
}

void CoinRushManager::NotifyUpdate() {
    EventManager::Instance().NotifyEvent(Constant::Event::CoinRushUpdate, {});
}

}  // namespace DrelkGame
