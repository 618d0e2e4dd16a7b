#pragma once
// Covers the screen while the game changes scene, so the player never sees one scene unload and
// the next load. Three full-screen overlays, each a built-in template that survives scene loads:
//   purple   an animated cover for most changes (into a level, into the story, back home);
//   black    a plain black fade (the launch into the story, a story's end, the chapter finish);
//   wardrobe the cover of the wardrobe opening and closing.
// For purple and black the caller hands over the scene change as a callback; the transition calls
// it once the screen is covered, waits until the new scene reports loaded (and, for purple,
// optionally until a chapter's story assets have loaded), then uncovers. The transition never
// changes scene itself. The wardrobe transition calls its callback at its end instead, once the
// wardrobe side has said it is ready.
//
// Nothing waits for ever: an answer (scene loaded, story assets, wardrobe ready) that has not come
// after AnswerTimeoutSeconds of real time is logged and given up. A scene that never loads (or a
// scene change that throws) sends the game to the home scene through the scene fallback; should
// that not load either in the same time, the cover lifts anyway.
//
// The sequences run on the singleton's host, which survives scene loads, so a transition goes on
// across the change it covers. Every call starts an independent transition with its own overlay.
#include <functional>
#include <optional>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "foundations/singleton/MonoSingleton.h"
#include "framework/resource/ResourceTypes.h"

namespace DrelkGame {

class SceneTransition : public MonoSingleton<SceneTransition> {
  public:
    static constexpr const char* PurpleTransitionPath = "Prefabs/UI/PurpleTransitionCanvas";
    static constexpr const char* BlackTransitionPath = "Prefabs/UI/BlackTransitionCanvas";
    static constexpr const char* WardrobeTransitionPath = "Prefabs/UI/WardrobeTransitionCanvas";

    static constexpr float PurpleCoverSeconds = 1.0f;
    static constexpr float PurpleUncoverSeconds = 1.0f;
    static constexpr float PurpleOverlayScale = 0.7f;
    static constexpr float BlackFadeSeconds = 0.2f;
    static constexpr float WardrobeMinimumSeconds = 1.0f;
    // Real seconds a transition waits for an answer before it gives up on it. Scene loads from
    // the device take well under a second; ten leaves room for a slow phone without leaving the
    // player in front of a cover that will never lift.
    static constexpr float AnswerTimeoutSeconds = 10.0f;

    // Receives the scene key the transition was started with.
    using ChangeSceneBlock = std::function<void(const std::string& sceneConfig)>;
    // Receives the key of the scene that did not load (or whose change failed).
    using SceneFallback = std::function<void(const std::string& failedSceneConfig)>;
    // Starts the load of a chapter's story assets with the callbacks; false when nothing can
    // load them. The makeover's template pool is the loader, registered at start-up.
    using StoryAssetLoader =
        std::function<bool(int chapterId, const Framework::LoadAssetCallbacks& callbacks)>;

    // The wardrobe transition may uncover; shared by all wardrobe transitions.
    bool showWardrobe = false;  // design name

    bool WantsUpdates() const override { return false; }

    // `sceneConfig`: a config key of a scene id ("Scene.StoryScene"), or empty for none.
    // `forceWaitStoryChapterResLoad`: a chapter whose story assets to await, -1 for none.
    void PerformTransition(const std::string& sceneConfig, float middleDelay,
                           ChangeSceneBlock changeSceneBlock, int forceWaitStoryChapterResLoad = -1);
    // The same as a sequence, not started: callers start it on the singleton.
    Engine::Coroutine PerformTransitionEnumerator(std::string sceneConfig, float middleDelay,
                                                  ChangeSceneBlock changeSceneBlock,
                                                  int forceWaitStoryChapterResLoad = -1);
    void PerformBlackTransition(const std::string& sceneConfig, float middleDelay,
                                ChangeSceneBlock changeSceneBlock);
    Engine::Coroutine PerformBlackTransitionEnumerator(std::string sceneConfig, float middleDelay,
                                                       ChangeSceneBlock changeSceneBlock);
    // `enter`: the wardrobe opens (true) or closes. Clears showWardrobe first.
    void WardrobePerformTransition(bool enter, std::function<void()> changeSceneBlock);
    // Does not touch showWardrobe.
    Engine::Coroutine WardrobePerformTransitionEnumerator(bool enter, std::function<void()> changeSceneBlock);
    // The wardrobe side is ready.
    void WardrobePerformTransitionFinish() { showWardrobe = true; }

    // Replaces the fallback (empty: back to the default, FallBackToHome).
    static void SetSceneFallback(SceneFallback fallback);
    // Empty: no story assets are awaited (logged).
    static void SetStoryAssetLoader(StoryAssetLoader loader);
    // The default fallback: the current procedure switches to the home scene page.
    static void FallBackToHome(const std::string& failedSceneConfig);

    // The project path of the scene a key names: the key's id in the config dictionary, that id's
    // row of the scene table, the row's asset name. None for an empty key, a key without a value
    // or an id without a row.
    static std::optional<std::string> GetSceneAssetName(const std::string& sceneConfig);
    static bool IsSceneLoaded(const std::string& sceneAssetName);

    // Overlays up now.
    int RunningTransitions() const { return m_Running; }

  private:
    // Runs the caller's scene change; the key of the scene to wait for afterwards (none when
    // nothing was asked to load).
    std::optional<std::string> ChangeScene(const ChangeSceneBlock& changeSceneBlock,
                                           const std::string& sceneConfig, bool waitForScene);
    Engine::Coroutine WaitForScene(std::string sceneConfig);
    Engine::Coroutine WaitForStoryAssets(int chapterId);
    static void RunFallback(const std::string& failedSceneConfig);

    int m_Running = 0;
};

}  // namespace DrelkGame
