/*
 * Holds the single shared set of hooks, created at the first Get, and the fallbacks for unset
 * ones: a toast goes to the log, a sound to SoundManager, a level number through
 * LevelConfigManager's mapping.
 */
#include "match/board/TileBoardHooks.h"

#include "engine/log/Log.h"
#include "match/core/SoundManager.h"
#include "match/levels/LevelConfigManager.h"

namespace DrelkGame {

void TileBoardHooks::Toast(const std::string& key) const {
    if (toast)
        toast(key);
    else
        Engine::Log::Info("tile board: toast " + key);
}

void TileBoardHooks::PlaySound(const std::string& name) const {
    if (playSound)
        playSound(name);
    else
        MatchGame::Core::SoundManager::Play(name);
}

int TileBoardHooks::MapLevel(int level) const {
    return mapLevel ? mapLevel(level) : LevelConfigManager::GetMapLevel(level);
}

TileBoardHooks& TileBoardHooks::Get() {
    static TileBoardHooks hooks;
    return hooks;
}

}  // namespace DrelkGame
