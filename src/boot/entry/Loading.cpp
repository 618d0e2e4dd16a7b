/*
 * Loads the scene named by kSceneName on Start, replacing the open ones; a failed load is logged
 * and not retried.
 */
#include "boot/entry/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace DrelkGame {

void Loading::Start() {
    if (!Engine::SceneManager::LoadScene(kSceneName, Engine::LoadSceneMode::Single))
        Engine::Log::Error(Engine::Str("Loading: the scene ", kSceneName, " did not load"));
}

}  // namespace DrelkGame
