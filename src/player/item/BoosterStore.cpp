/*
 * Keeps booster data under preference keys made of a prefix and the booster's enum number. An
 * unlimited period is a state flag plus an end time, and GetBoosterCount lets such a period take
 * the place of the stock. Limit_AddSlot differs: its remaining time is read from EnergyCDManager,
 * and the stored left time is a copy of that value. Stock changes and AddUnlimitedTime call
 * ProgressSave::Now themselves, while the setters for state, left time and pause mark only set the
 * preference.
 */
#include "player/item/BoosterStore.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "foundations/time/DateTimeText.h"
#include "foundations/time/GameClock.h"
#include "foundations/time/TimeUtility.h"
#include "player/lives/EnergyCDManager.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProgressSave.h"
#include "tracking/GameEventTracker.h"
#include "tracking/ILevelProgress.h"

namespace DrelkGame {

namespace {

// Magnet's stock is "num_tile_boosters_3", so renumbering BoosterType would point saved data at
// another booster.
std::string Key(const char* prefix, BoosterType type) {
    return prefix + std::to_string(static_cast<int>(type));
}

}  // namespace

int BoosterStore::AddBoosterCount(BoosterType type, int amount, const std::string& source, bool notify,
                                  int diamondsSpent) {
    const std::string key = Key("num_tile_boosters_", type);
    int count = Engine::Preferences::GetInt(key, 0);
    // Leaves before the save, the report and the event, so an amount of 0 works as a plain read
    // even with `notify` set.
    if (amount == 0) return count;
    // With 2 in stock, an amount of -5 stores 0, not -3.
    count = std::max(0, count + amount);
    Engine::Preferences::SetInt(key, count);
    // Stored at once, like a currency: a kill must not undo a grant or a spend.
    ProgressSave::Now();
    if (amount > 0)
        GameEventTracker::TrackBoosterGain(GetBoosterItemId(type), ILevelProgress::Level(), source, amount,
                                           diamondsSpent);
    // Raised after the new count is stored, so a listener that calls GetStock reads the new value.
    if (notify) EventManager::Instance().NotifyEvent(Constant::Event::DozevBoosterNumUpdate, {});
    return count;
}

int BoosterStore::GetBoosterCount(BoosterType type) {
    // An active period hides the stock: with 7 owned and 30 seconds left the answer is 1, and 7
    // again once the time is up. Use GetStock where the owned number matters.
    return GetUnlimitedRemainSeconds(type) >= 1 ? 1 : GetStock(type);
}

int BoosterStore::GetStock(BoosterType type) {
    return Engine::Preferences::GetInt(Key("num_tile_boosters_", type), 0);
}

void BoosterStore::SetStock(BoosterType type, int count) {
    Engine::Preferences::SetInt(Key("num_tile_boosters_", type), count);
    // A booster spent on the board stays spent after a kill.
    ProgressSave::Now();
}

int BoosterStore::GetUnlimitedRemainSeconds(BoosterType type) {
    if (GetUnlimitedTimeState(type) == 0) return 0;
    // The cast drops the fraction, so with 0.9 seconds left this gives 0 and GetBoosterCount
    // already falls back to the stock.
    if (type == BoosterType::Limit_AddSlot)
        return static_cast<int>(EnergyCDManager::Instance().LimitAddSlotLeftTime);
    const int64_t end = GetUnlimitedEndTime(type), now = GameClock::UtcNow();
    return end != 0 && now < end ? static_cast<int>(end - now) : 0;
}

void BoosterStore::SetUnlimitedState(BoosterType type, int state) {
    Engine::Preferences::SetInt(Key("num_tile_boosters_time_state", type), state);
}

void BoosterStore::AddUnlimitedTime(BoosterType type, int seconds) {
    // The end is kept as text: unix seconds outgrow the preferences' 32-bit integers in 2038.
    const std::string key = Key("num_tile_boosters_time", type);
    // Periods add up: at 1000 with a stored end of 1300, 60 more seconds give 1360; with an old
    // end of 900 they give 1060.
    int64_t end = std::max(GameClock::UtcNow(), GetUnlimitedEndTime(type)) + seconds;
    Engine::Preferences::SetString(key, std::to_string(end));
    if (type == BoosterType::Limit_AddSlot) {
        EnergyCDManager& lives = EnergyCDManager::Instance();
        lives.LimitAddSlotLeftTime += static_cast<float>(seconds);
        // Stores the total after the addition, so the saved left time matches the running
        // countdown.
        SetUnlimitedLeftTime(type, lives.LimitAddSlotLeftTime);
    }
    // Written after SetUnlimitedLeftTime, which may set the state to 0, so the state ends as 1
    // here.
    Engine::Preferences::SetInt(Key("num_tile_boosters_time_state", type), 1);
    ProgressSave::Now();
}

int64_t BoosterStore::GetUnlimitedEndTime(BoosterType type) {
    const std::string text = Engine::Preferences::GetString(Key("num_tile_boosters_time", type), "0");
    return DateTimeText::ParseTicks(text).value_or(0);
}

float BoosterStore::GetUnlimitedLeftTime(BoosterType type) {
    return Engine::Preferences::GetFloat(Key("num_tile_boosters_lefttime_state", type), 0.0f);
}

void BoosterStore::SetUnlimitedLeftTime(BoosterType type, float seconds) {
    // Only exactly 0 clears the state; another value leaves it as it was and does not switch it
    // on.
    if (seconds == 0.0f) Engine::Preferences::SetInt(Key("num_tile_boosters_time_state", type), 0);
    Engine::Preferences::SetFloat(Key("num_tile_boosters_lefttime_state", type), seconds);
}

int BoosterStore::GetUnlimitedTimeState(BoosterType type) {
    return Engine::Preferences::GetInt(Key("num_tile_boosters_time_state", type), 0);
}

void BoosterStore::SaveBoardBoosterPauseTime() {
    SaveBoardBoosterPauseTime(GameClock::UtcNow());
}

void BoosterStore::SaveBoardBoosterPauseTime(int64_t mark) {
    Engine::Preferences::SetString(kBoardBoosterPauseTime, std::to_string(mark));
}

int64_t BoosterStore::GetBoardBoosterPauseTime() {
    const std::string text = Engine::Preferences::GetString(kBoardBoosterPauseTime, "0");
    return DateTimeText::ParseTicks(text).value_or(0);
}

int32_t BoosterStore::GetBoosterItemId(BoosterType type) {
    switch (type) {
        case BoosterType::Rollback:
            return 1002;
        case BoosterType::Fan:
            return 1003;
        case BoosterType::Magnet:
            return 1004;
        case BoosterType::AddSlot:
            return 1005;
        case BoosterType::Limit_AddSlot:
            return 1006;
        default:
            return 1001;
    }
}

}  // namespace DrelkGame
