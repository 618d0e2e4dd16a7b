/*
 * Keeps the one manager object alive across scenes and updates the stored level progress after
 * wins and fails. Awake claims the instance and sets the first-run defaults, and OnDestroy gives
 * it up. RecordWin and RecordFail go through the static properties, so they work before any
 * instance exists.
 */
#include "match/PuzzleMatchManager.h"

#include <cstdio>
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include "foundations/time/DateTime.h"
#include "match/levels/LevelConfigManager.h"
#include "net/RestCookieSetup.h"

namespace DrelkGame {

PuzzleMatchManager* PuzzleMatchManager::EnsureInstance() {
    if (!s_Instance) {
        Engine::GameObject* host = Engine::GameObject::Create("GameManager");
        // The instance is set in Awake, not here, so the pointer returned below depends on Awake
        // having run for the new component.
        host->AddComponent<PuzzleMatchManager>();
        // The level mapping expects its instance before the first level is mapped.
        if (!LevelConfigManager::Instance()) host->AddComponent<LevelConfigManager>();
    }
    return s_Instance.get();
}

// Each level has its own key, such as "Level_Current_Fail_Times7". With 2 stored, passing 1 stores
// and returns 3; passing 0 reads the count.
int PuzzleMatchManager::GetLevelCurrentFailTimes(int newTimes) {
    const std::string key = kLevelCurrentFailTimes + std::to_string(CurrentLevel());
    const int value =
        Engine::Preferences::HasKey(key) ? Engine::Preferences::GetInt(key, 0) + newTimes : newTimes;
    Engine::Preferences::SetInt(key, value);
    return value;
}

void PuzzleMatchManager::RecordWin(int wonLevel) {
    SetCurrentLevel(wonLevel + 1);
    // Winning level 7 makes 8 both the stored and the selected level. The total in FailTime is
    // left as it is.
    if (PuzzleMatchManager* i = instance()) i->lastSelectedLevel = wonLevel + 1;
    SetCurrentLevelFailTime(0);
    SetWinStreakCount(WinStreakCount() + 1);
}

void PuzzleMatchManager::RecordFail() {
    SetCurrentLevelFailTime(CurrentLevelFailTime() + 1);
    SetFailTime(FailTime() + 1);
    SetWinStreakCount(0);
}

void PuzzleMatchManager::Awake() {
    // A second manager destroys its host and leaves before it touches any setting.
    if (s_Instance && s_Instance.get() != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    const DateTime today = DateTime::Now();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.Year(), today.Month(), today.Day());
    SetFirstOpenDate(date);
    // Just the missing keys are set, so a player who turned the sound off keeps it off.
    for (const char* key : {"sound_enabled", "music_enabled", "notifications_enabled"})
        if (!Engine::Preferences::HasKey(key)) Engine::Preferences::SetInt(key, 1);
    InitLevelData();
    RestCookieSetup::SetDefaultCookie();
    Engine::Input::SetMultiTouchEnabled(false);
}

void PuzzleMatchManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the reference to the real instance.
    if (s_Instance.get() == this) s_Instance.reset();
}

}  // namespace DrelkGame
