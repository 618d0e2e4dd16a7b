/*
 * Hides a scene change behind an overlay: the cover goes up, the change handed in runs, and the
 * cover lifts once the new scene is loaded. The purple and black sequences share that path through
 * ChangeScene and WaitForScene; the wardrobe sequence waits for showWardrobe instead and runs its
 * step last. Waits for an answer end after AnswerTimeoutSeconds, and a scene change that throws or
 * does not load in time goes through RunFallback to the home scene, so the cover still lifts.
 * m_Running counts the sequences that got an overlay and have not finished.
 */
#include "shell/transition/SceneTransition.h"

#include <exception>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundations/asset/AssetUtility.h"
#include "foundations/tables/DRScene.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/ResourceTypes.h"
#include "framework/scene/SceneComponent.h"
#include "shell/constant/Constant.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/WardrobeTransitionCanvas.h"

namespace DrelkGame {

namespace {

// A function-local static is built on first use, so installing a fallback does not depend on the
// order in which static objects are initialised. While it is empty, RunFallback uses
// FallBackToHome.
SceneTransition::SceneFallback& Fallback() {
    static SceneTransition::SceneFallback fallback;
    return fallback;
}

// The engine's built-in resources: templates by resource path under the data folder.
std::shared_ptr<const Engine::Template> LoadBuiltinTemplate(const std::string& resourcePath) {
    // One cache serves all overlays for the rest of the run. The path comes without folder or
    // extension: "A/B" is loaded from the data folder as "/A/B.json".
    static Engine::TemplateCache cache;
    return cache.Load(Engine::Application::dataPath() + "/" + resourcePath + ".json");
}

Engine::GameObject* MakeOverlay(const char* resourcePath) {
    auto tpl = LoadBuiltinTemplate(resourcePath);
    Engine::GameObject* overlay = tpl ? Engine::Instantiate(tpl) : nullptr;
    if (!overlay) {
        // The scene change must still happen: the transition goes on without its cover.
        Engine::Log::Error(
            Engine::Str("SceneTransition: no overlay from '", resourcePath, "'; the change runs uncovered"));
        return nullptr;
    }
    // The overlay has to outlive the scene being replaced, or it would vanish in the middle of the
    // change; in return each sequence must destroy it at its own end.
    Engine::Object::DontDestroyOnLoad(overlay);
    return overlay;
}

// Either kind of skeletal animation on the overlay.
struct OverlayAnimation {
    Engine::Ref<Engine::SkeletonGraphic> graphic;
    Engine::Ref<Engine::SkeletonAnimation> world;

    explicit OverlayAnimation(Engine::GameObject* overlay) {
        // Without an overlay both references stay empty and SetTimeScale does nothing, so the
        // sequences need no check of their own.
        if (!overlay) return;
        graphic = overlay->GetComponentInChildren<Engine::SkeletonGraphic>(true);
        if (!graphic) world = overlay->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    }
    void SetTimeScale(float scale) const {
        if (graphic) graphic->SetTimeScale(scale);
        if (world) world->SetTimeScale(scale);
    }
};

// Moves only the alpha, from its present value to the given one; the colour is read afresh at each
// step, so the other channels are kept. The lambdas test their reference each time, so a tween
// that outlasts its image reads 0 and writes nothing. SetTarget ties the tween to the image, which
// is what lets KillTarget stop it.
Engine::Tween FadeAlpha(Engine::Image* image, float alpha, float duration) {
    Engine::Ref<Engine::Image> img(image);
    return Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                             [img](float a) {
                                 if (!img) return;
                                 Engine::Color c = img->color();
                                 c.a = a;
                                 img->SetColor(c);
                             },
                             alpha, duration)
        .SetTarget(image);
}

double RealNow() {
    return Engine::Time::realtimeSinceStartupAsDouble();
}

// A wait that ends when `done` holds or the answer time-out has passed. Callers keep the awaiter
// in a named variable: a capturing predicate must not ride in a temporary of the co_await.
template <class F>
Engine::WaitAwaiter AnswerOrTimeout(F done) {
    // The time-out counts from the making of the awaiter, not from the co_await, so it should be
    // built right before it is awaited. If the time-out were 10 s and the start 100, the first
    // check at 110 or later would end the wait. The awaiter does not tell which condition ended
    // it; callers test their own condition again.
    const double start = RealNow();
    return Engine::WaitUntil([done = std::move(done), start] {
        return done() || RealNow() - start >= SceneTransition::AnswerTimeoutSeconds;
    });
}

// Empty until SetStoryAssetLoader is called; WaitForStoryAssets then warns and goes on without
// waiting.
SceneTransition::StoryAssetLoader& StoryAssets() {
    static SceneTransition::StoryAssetLoader loader;
    return loader;
}

}  // namespace

void SceneTransition::SetStoryAssetLoader(StoryAssetLoader loader) {
    StoryAssets() = std::move(loader);
}

void SceneTransition::SetSceneFallback(SceneFallback fallback) {
    Fallback() = std::move(fallback);
}

void SceneTransition::FallBackToHome(const std::string& failedSceneConfig) {
    ISceneSwitcher* switcher = ISceneSwitcher::Current();
    if (!switcher) {
        Engine::Log::Error(
            "SceneTransition: no current procedure can switch scenes; the home scene is not asked for");
        return;
    }
    // Asks for the home scene with no fade and no automatic task dialog. The key of the failed
    // scene is passed as the source scene, and -1 means that no chapter is replayed.
    switcher->SwitchScene(Constant::Config::DressUpScene, false, true, false, failedSceneConfig, -1);
}

// An installed fallback takes the place of FallBackToHome altogether. Standard exceptions stop
// here, because the callers are in the middle of a covered sequence and must still reach the steps
// that lift the overlay.
void SceneTransition::RunFallback(const std::string& failedSceneConfig) {
    try {
        if (Fallback())
            Fallback()(failedSceneConfig);
        else
            FallBackToHome(failedSceneConfig);
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("SceneTransition: the way home failed too: ", e.what()));
    }
}

// Follows the chain from config key to integer scene id to scene table row to asset path. Any
// missing link gives nullopt, which the callers take as a scene that cannot be waited for, not as
// a reason to skip the change.
std::optional<std::string> SceneTransition::GetSceneAssetName(const std::string& sceneConfig) {
    if (sceneConfig.empty()) return std::nullopt;
    auto* config = Framework::Components::Get<Framework::ConfigComponent>();
    if (!config || !config->HasConfig(sceneConfig)) return std::nullopt;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    auto* sceneTable = tables ? tables->GetDataTable<DRScene>() : nullptr;
    const DRScene* row = sceneTable ? sceneTable->GetDataRow(config->GetInt(sceneConfig)) : nullptr;
    if (!row) return std::nullopt;
    return AssetUtility::GetSceneAsset(row->AssetName());
}

bool SceneTransition::IsSceneLoaded(const std::string& sceneAssetName) {
    auto* scenes = Framework::Components::Get<Framework::SceneComponent>();
    // Without a scene component nothing counts as loaded, so a wait on this runs to its time-out.
    return scenes && scenes->SceneIsLoaded(sceneAssetName);
}

// Runs the change and returns the config key of the scene to wait for, or nullopt for no wait. A
// change that succeeds gives back its own key if waitForScene is set. One that throws gives the
// home scene's key even when waitForScene is false, since the fallback has by then been asked for
// a different scene.
std::optional<std::string> SceneTransition::ChangeScene(const ChangeSceneBlock& changeSceneBlock,
                                                        const std::string& sceneConfig, bool waitForScene) {
    if (!changeSceneBlock) {
        Engine::Log::Error(Engine::Str("SceneTransition: no scene change handed over for '", sceneConfig,
                                       "'; the cover lifts without one"));
        return std::nullopt;
    }
    try {
        changeSceneBlock(sceneConfig);
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("SceneTransition: the change to '", sceneConfig, "' failed (",
                                       e.what(), "); going to the home scene"));
        RunFallback(sceneConfig);
        return std::string(Constant::Config::DressUpScene);
    }
    if (!waitForScene) return std::nullopt;
    return sceneConfig;
}

// Takes the key by value, as the coroutine needs it after its first suspension, when a caller's
// string may be gone. At worst it lasts two time-outs, one for the requested scene and one for the
// home scene, and then returns normally so that the cover lifts.
Engine::Coroutine SceneTransition::WaitForScene(std::string sceneConfig) {
    std::optional<std::string> scene = GetSceneAssetName(sceneConfig);
    if (!scene || IsSceneLoaded(*scene)) co_return;
    {
        Engine::WaitAwaiter wait = AnswerOrTimeout([path = *scene] { return IsSceneLoaded(path); });
        co_await wait;
    }
    // Checked again because the wait ends in the same way for a loaded scene and for a time-out.
    if (IsSceneLoaded(*scene)) co_return;

    Engine::Log::Error(Engine::Str("SceneTransition: the scene '", sceneConfig, "' (", *scene,
                                   ") did not load within ", AnswerTimeoutSeconds,
                                   " s; going to the home scene"));
    RunFallback(sceneConfig);
    std::optional<std::string> home = GetSceneAssetName(Constant::Config::DressUpScene);
    if (!home) co_return;
    // The fallback may have brought the home scene up already; only otherwise does a second wait,
    // with a fresh time-out, begin.
    if (!IsSceneLoaded(*home)) {
        Engine::WaitAwaiter wait = AnswerOrTimeout([path = *home] { return IsSceneLoaded(path); });
        co_await wait;
    }
    if (!IsSceneLoaded(*home))
        Engine::Log::Error(Engine::Str("SceneTransition: the home scene did not load within ",
                                       AnswerTimeoutSeconds, " s either; the cover lifts"));
}

Engine::Coroutine SceneTransition::WaitForStoryAssets(int chapterId) {
    struct Answer {
        bool loaded = false;
        bool failed = false;
    };
    // The load may answer after this sequence has gone; the answer outlives it.
    auto answer = std::make_shared<Answer>();
    Framework::LoadAssetCallbacks callbacks;
    callbacks.success = [answer](const std::string&, const Framework::AssetHandle&, float, const std::any&) {
        answer->loaded = true;
    };
    callbacks.failure = [answer](const std::string&, Framework::LoadResourceStatus, const std::string&,
                                 const std::any&) { answer->failed = true; };
    const StoryAssetLoader& load = StoryAssets();
    // With no loader, or one that returns false, no answer is expected, and waiting would only use
    // up the whole time-out.
    if (!load || !load(chapterId, callbacks)) {
        Engine::Log::Warning(
            Engine::Str("SceneTransition: no template pool manager; the story assets of chapter ", chapterId,
                        " are not awaited"));
        co_return;
    }
    // The loader may have called back before it returned, in which case there is nothing left to
    // wait for.
    if (!answer->loaded && !answer->failed) {
        Engine::WaitAwaiter wait = AnswerOrTimeout([answer] { return answer->loaded || answer->failed; });
        co_await wait;
    }
    // Neither a failure nor a time-out stops the transition: both are logged and the coroutine
    // ends normally.
    if (answer->failed)
        Engine::Log::Error(Engine::Str("SceneTransition: the story assets of chapter ", chapterId,
                                       " failed to load; the cover goes on without them"));
    else if (!answer->loaded)
        Engine::Log::Error(Engine::Str("SceneTransition: the story assets of chapter ", chapterId,
                                       " did not load within ", AnswerTimeoutSeconds,
                                       " s; the cover goes on without them"));
}

// The block is moved into the coroutine and called only after the cover time, so whatever it
// captures must still be alive then.
void SceneTransition::PerformTransition(const std::string& sceneConfig, float middleDelay,
                                        ChangeSceneBlock changeSceneBlock, int forceWaitStoryChapterResLoad) {
    StartCoroutine(PerformTransitionEnumerator(sceneConfig, middleDelay, std::move(changeSceneBlock),
                                               forceWaitStoryChapterResLoad));
}

Engine::Coroutine SceneTransition::PerformTransitionEnumerator(std::string sceneConfig, float middleDelay,
                                                               ChangeSceneBlock changeSceneBlock,
                                                               int forceWaitStoryChapterResLoad) {
    // A key that does not resolve still gets its change; only the wait for the scene is dropped.
    const bool hasScene = GetSceneAssetName(sceneConfig).has_value();
    Engine::Ref<Engine::GameObject> overlay = MakeOverlay(PurpleTransitionPath);
    OverlayAnimation animation(overlay.get());
    // Remembered at the start because the overlay could be gone by the end: the decrement has to
    // match the increment, not the overlay's later state.
    const bool counted = static_cast<bool>(overlay);
    if (counted) {
        ++m_Running;
        overlay->transform()->SetLocalScale({PurpleOverlayScale, PurpleOverlayScale, PurpleOverlayScale});
    }
    co_await Engine::WaitForSeconds(PurpleCoverSeconds);

    // Holds the animation at its covering frame, since the loads below take an unknown time.
    animation.SetTimeScale(0.0f);
    std::optional<std::string> waitFor = ChangeScene(changeSceneBlock, sceneConfig, hasScene);
    // Only -1 means no chapter; 0 is waited for like any other number. The change has already been
    // started, so a scene that loads during this wait passes WaitForScene at once, while one that
    // has not gets a full time-out of its own afterwards.
    if (forceWaitStoryChapterResLoad != -1) {
        Engine::Coroutine assets = WaitForStoryAssets(forceWaitStoryChapterResLoad);
        co_await std::move(assets);
    }
    if (waitFor) {
        Engine::Coroutine scene = WaitForScene(*waitFor);
        co_await std::move(scene);
    }

    animation.SetTimeScale(1.0f);
    // The animation is already running again here, so middleDelay prolongs the uncovering; zero or
    // a negative value adds nothing.
    if (middleDelay > 0.0f) co_await Engine::WaitForSeconds(middleDelay);
    co_await Engine::WaitForSeconds(PurpleUncoverSeconds);
    if (overlay) Engine::Object::Destroy(overlay.get());
    if (counted) --m_Running;
}

void SceneTransition::PerformBlackTransition(const std::string& sceneConfig, float middleDelay,
                                             ChangeSceneBlock changeSceneBlock) {
    StartCoroutine(PerformBlackTransitionEnumerator(sceneConfig, middleDelay, std::move(changeSceneBlock)));
}

Engine::Coroutine SceneTransition::PerformBlackTransitionEnumerator(std::string sceneConfig,
                                                                    float middleDelay,
                                                                    ChangeSceneBlock changeSceneBlock) {
    const bool hasScene = GetSceneAssetName(sceneConfig).has_value();
    Engine::Ref<Engine::GameObject> overlay = MakeOverlay(BlackTransitionPath);
    // The overlay's own image, else the first among its active descendants.
    Engine::Ref<Engine::Image> image = overlay ? overlay->GetComponentInChildren<Engine::Image>() : nullptr;
    const bool counted = static_cast<bool>(overlay);
    if (counted) ++m_Running;
    if (image) {
        // Must come before the fade is made: the tween starts from the image's current alpha,
        // which has to be 0 for the cover to fade in.
        image->SetColor(Engine::Color::clear());
        FadeAlpha(image.get(), 1.0f, BlackFadeSeconds);
    }
    // Waits for the time rather than for the tween, so the sequence keeps its pace even without an
    // image.
    co_await Engine::WaitForSeconds(BlackFadeSeconds);

    std::optional<std::string> waitFor = ChangeScene(changeSceneBlock, sceneConfig, hasScene);
    if (waitFor) {
        Engine::Coroutine scene = WaitForScene(*waitFor);
        co_await std::move(scene);
    }
    // Unlike in the purple sequence, the delay comes before the uncovering starts, so the screen
    // stays fully black for that long.
    if (middleDelay > 0.0f) co_await Engine::WaitForSeconds(middleDelay);

    if (image) {
        // A fade-in that has not quite finished would go on writing its own alpha against the
        // fade-out.
        Engine::Tween::KillTarget(image.get());
        FadeAlpha(image.get(), 0.0f, BlackFadeSeconds);
    }
    co_await Engine::WaitForSeconds(BlackFadeSeconds);
    // The wait and the tween last equally long, so a last step may still be due; it is stopped
    // before its image is destroyed.
    if (image) Engine::Tween::KillTarget(image.get());
    if (overlay) Engine::Object::Destroy(overlay.get());
    if (counted) --m_Running;
}

void SceneTransition::WardrobePerformTransition(bool enter, std::function<void()> changeSceneBlock) {
    // Clears what an earlier visit left behind. It has to happen before the coroutine starts, so
    // that a ready report arriving during the sequence is not wiped out.
    showWardrobe = false;
    StartCoroutine(WardrobePerformTransitionEnumerator(enter, std::move(changeSceneBlock)));
}

Engine::Coroutine SceneTransition::WardrobePerformTransitionEnumerator(
    bool enter, std::function<void()> changeSceneBlock) {
    Engine::Ref<Engine::GameObject> overlay = MakeOverlay(WardrobeTransitionPath);
    const bool counted = static_cast<bool>(overlay);
    if (counted) {
        ++m_Running;
        if (auto* canvas = overlay->GetComponentInChildren<WardrobeTransitionCanvas>(true))
            canvas->UpdateShow(enter);
        else
            Engine::Log::Warning("SceneTransition: the wardrobe overlay has no WardrobeTransitionCanvas");
    }
    // The overlay stays at least this long. With a minimum of 1 s, a wardrobe ready after 0.4 s is
    // uncovered at 1 s, and one ready after 3 s at about 3 s. The time-out below starts only when
    // the minimum is over.
    co_await Engine::WaitForSeconds(WardrobeMinimumSeconds);
    if (!showWardrobe) {
        Engine::WaitAwaiter wait = AnswerOrTimeout([this] { return showWardrobe; });
        co_await wait;
    }
    if (!showWardrobe)
        Engine::Log::Error(Engine::Str("SceneTransition: the wardrobe did not report ready within ",
                                       AnswerTimeoutSeconds, " s; the overlay lifts"));

    // Runs while the overlay still covers the screen, and also after a time-out. Standard
    // exceptions are caught so that the overlay is still destroyed and the count still goes down.
    if (changeSceneBlock) {
        try {
            changeSceneBlock();
        } catch (const std::exception& e) {
            Engine::Log::Error(Engine::Str("SceneTransition: the wardrobe's step failed: ", e.what()));
        }
    }
    if (overlay) Engine::Object::Destroy(overlay.get());
    if (counted) --m_Running;
}

}  // namespace DrelkGame
