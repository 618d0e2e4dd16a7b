/*
 * Reports a level's result from the static level and diamond cost set beforehand, so StartLevel
 * has to come first. The first result after a start also stores the first-open flag as 0.
 */
#include "tracking/reports/LevelSessionTracker.h"

#include "engine/io/Preferences.h"
#include "tracking/GameEventTracker.h"
#include "tracking/TrackerGameState.h"

namespace DrelkGame {

void LevelSessionTracker::RecordLevelResult(int32_t status) {
    if (!firstOpenHandled) {
        SetFirstOpen(false);
        firstOpenHandled = true;
    }
    // The fail-count callback may be unset; the report then carries 0.
    auto& failTimes = TrackerGameState::Get().levelFailTimes;
    GameEventTracker::TrackLevelRecord(level, status, failTimes ? failTimes(level) : 0, diamondCost);
}

void LevelSessionTracker::SetFirstOpen(bool value) {
    Engine::Preferences::SetInt(kFirstOpenKey, value ? 1 : 0);
}

}  // namespace DrelkGame
