/*
 * Keeps a per-day counter in the setting store as two entries, the count and the server time of
 * its last write. Reading compares that time with the server clock and zeroes a count left from
 * another day, so the getter can write. Without a setting component, reads give 0 and writes are
 * dropped.
 */
#include "player/user/CPPUserLayerManager.h"

#include "foundations/time/ServerClock.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"

namespace DrelkGame {

namespace {

Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

}  // namespace

int CPPUserLayerManager::CombinationExchangeNum() {
    Framework::SettingComponent* settings = Settings();
    if (!settings) return 0;
    const int64_t stamp = settings->GetObject<int64_t>(kUseCombinationTiemStamp, 0);
    const int64_t now = ServerClock::Instance().GetServerNow();
    // Both times must be known: a zero stamp or clock would otherwise pass for a day in 1970 and
    // wipe the count.
    if (stamp > 0 && now > 0 &&
        !TimeUtility::IsSameDay(TimeUtility::FromUnixSeconds(now), TimeUtility::FromUnixSeconds(stamp)))
        settings->SetInt(kCombinationExchangeNum, 0);
    return settings->GetInt(kCombinationExchangeNum, 0);
}

void CPPUserLayerManager::SetCombinationExchangeNum(int value) {
    Framework::SettingComponent* settings = Settings();
    if (!settings) return;
    const int64_t now = ServerClock::Instance().GetServerNow();
    if (now > 0) settings->SetObject<int64_t>(kUseCombinationTiemStamp, now);
    settings->SetInt(kCombinationExchangeNum, value);
}

}  // namespace DrelkGame
