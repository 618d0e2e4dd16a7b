#pragma once
// The game's frame-level controller: starts the web image cache at the entry's first frame, steps
// it after every frame's updates and saves it when the app goes to the background. It also holds
// the scene the last scene change entered and the music that change started.
#include <cstdint>

#include "boot/entry/SceneType.h"

namespace DrelkGame {

class MainController {
  public:
    static constexpr int kWebImageActionsPerFrame = 8;

    // Written only by the scene change; 0 until the first change completes.
    static inline SceneType CurSceneType = static_cast<SceneType>(0);
    static inline int32_t CurrentPlayingMusicID = 0;

    static void Start();
    static void Update() {}
    static void LateUpdate();
    static void FixedUpdate() {}
    static void OnPause(bool pause);
    static void OnFocus(bool focus);
    static void OnQuit();
    static void OnSceneLoaded(int buildIndex);

    // Back to the state before the first scene change (a new run, tests).
    static void ResetState();
};

}  // namespace DrelkGame
