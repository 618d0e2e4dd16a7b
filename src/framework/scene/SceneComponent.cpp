/*
 * Tracks scene assets through three maps, loading, loaded and unloading, keyed by asset name, and
 * reports the outcomes as events. LoadScene records the request and asks the resource manager for
 * the file; OnLoaded then parks the content in m_Building and has the engine load an additive
 * scene, whose objects BuildScene creates from that content. UnloadScene merely queues the
 * request, and Update carries it out on a later frame. Awake installs the scene builder and the
 * sceneUnloaded handler, both of which capture this component, so OnDestroy has to take them out
 * again.
 */
#include "framework/scene/SceneComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/Components.h"
#include "framework/event/EventComponent.h"
#include "framework/event/SceneEventArgs.h"
#include "framework/resource/ResourceComponent.h"

namespace Framework {

using Engine::Log;
using Engine::Str;

namespace {
// Looked up at each use and may be null; the callers then go on without raising events.
EventComponent* Events() {
    return Components::Get<EventComponent>();
}
}  // namespace

SceneComponent::SceneComponent() = default;
SceneComponent::~SceneComponent() = default;

// Cuts at the last slash, then at the last dot: "Assets/Scenes/Home.json" becomes "Home.json",
// then "Home". "a.b.json" gives "a.b", and a leading dot is no extension, so ".json" stays whole.
// Assets with the same stem in different folders share one engine scene name.
std::string SceneComponent::SceneNameOf(const std::string& sceneAssetName) {
    size_t slash = sceneAssetName.find_last_of('/');
    std::string file = slash == std::string::npos ? sceneAssetName : sceneAssetName.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

std::string SceneComponent::SceneFileOf(const std::string& sceneName) {
    return Str("scenes/", sceneName, ".", AssetExtension::Scene);
}

// Prefers the framework's resource component. Without one, a private manager is created on first
// use and kept, and Update has to drive it.
ResourceManager& SceneComponent::Resources() {
    if (auto* rc = Components::Get<ResourceComponent>()) return rc->Manager();
    if (!m_OwnResources) m_OwnResources = std::make_unique<ResourceManager>();
    return *m_OwnResources;
}

void SceneComponent::Awake() {
    FrameworkComponent::Awake();
    Engine::SceneManager::SetSceneBuilder([this](Engine::Scene& scene) { return BuildScene(scene); });
    m_UnloadedHandle = Engine::SceneManager::sceneUnloaded().Add([this](Engine::Scene* scene) {
        // Update erases the entry of the scene it unloads by itself, so this handler stands aside
        // meanwhile; matching by scene name would also drop another asset with the same stem.
        if (m_UnloadingNow || !scene) return;
        // A scene closed behind this component's back (a single-mode load) is no longer loaded.
        for (auto it = m_Loaded.begin(); it != m_Loaded.end();) {
            if (it->second.sceneName == scene->name())
                it = m_Loaded.erase(it);
            else
                ++it;
        }
    });
}

// Clearing m_Loading also cancels the loads in flight: a callback that arrives afterwards finds no
// entry, so it raises no event, and OnLoaded gives the asset back.
void SceneComponent::OnDestroy() {
    Engine::SceneManager::SetSceneBuilder(nullptr);
    Engine::SceneManager::sceneUnloaded().Remove(m_UnloadedHandle);
    m_Loaded.clear();
    m_Loading.clear();
    m_Unloading.clear();
    FrameworkComponent::OnDestroy();
}

// Content comes from m_Building when OnLoaded started the load; a load made directly through the
// engine's SceneManager has no entry there and reads the scene file synchronously. False means
// that no content was found.
bool SceneComponent::BuildScene(Engine::Scene& scene) {
    std::shared_ptr<const SceneContent> content;
    if (auto it = m_Building.find(scene.name()); it != m_Building.end()) {
        content = it->second;
    } else {
        ResourceManager& resources = Resources();
        AssetHandle asset = resources.LoadAssetSync(SceneFileOf(scene.name()), AssetKind::Scene);
        if (!asset) return false;
        content = asset->Scene();
        resources.UnloadAsset(asset);  // the scene's objects are copies; the file need not stay cached
    }
    if (!content) return false;
    // A template that builds no object is skipped and the scene still counts as built, as does one
    // with no roots.
    for (const auto& tpl : content->roots)
        if (auto root = tpl->BuildDetached()) scene.AddRoot(std::move(root));
    return true;
}

// The warning is logged even without an event component. Refusals inside LoadScene pass now =
// false, which queues the event so that the caller is not answered within its own call; answers to
// a finished load pass true.
void SceneComponent::FireLoadFailure(const std::string& assetName, const std::string& error,
                                     const std::any& userData, bool now) {
    Log::Warning(Str("scene '", assetName, "' did not load: ", error));
    auto* events = Events();
    if (!events) return;
    LoadSceneFailureEventArgs e;
    e.SceneAssetName = assetName;
    e.ErrorMessage = error;
    e.UserData = userData;
    if (now)
        events->FireNow(this, e);
    else
        events->Fire(this, std::move(e));
}

void SceneComponent::FireUnloadFailure(const std::string& assetName, const std::any& userData) {
    auto* events = Events();
    if (!events) return;
    UnloadSceneFailureEventArgs e;
    e.SceneAssetName = assetName;
    e.UserData = userData;
    events->Fire(this, std::move(e));
}

// An empty name is only logged and raises no failure event; the other refusals raise one.
void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, std::any userData) {
    if (sceneAssetName.empty()) {
        Log::Error("scene: a load needs a scene asset name");
        return;
    }
    std::string refusal;
    // Unloading is tested before loaded because a scene waiting for its unload is still in
    // m_Loaded; the other way round, the refusal would give the wrong reason.
    if (SceneIsUnloading(sceneAssetName))
        refusal = "the scene is being unloaded";
    else if (SceneIsLoading(sceneAssetName))
        refusal = "the scene is being loaded";
    else if (SceneIsLoaded(sceneAssetName))
        refusal = "the scene is loaded already";
    if (!refusal.empty()) {
        FireLoadFailure(sceneAssetName, refusal, userData, false);
        return;
    }
    // The order is fixed by the request, not by completion: if A asks first (1) and B second (2),
    // the loaded list is A, B even when B's file arrives first.
    int64_t order = ++m_Order;
    // Entered before LoadAsset is called, since both callbacks take a missing entry to mean that
    // the load is no longer wanted.
    m_Loading[sceneAssetName] = order;
    Engine::Ref<SceneComponent> self(this);
    LoadAssetCallbacks callbacks;
    callbacks.success = [self](const std::string& name, const AssetHandle& asset, float duration,
                               const std::any& data) {
        if (self) self->OnLoaded(name, asset, duration, data);
    };
    callbacks.failure = [self](const std::string& name, LoadResourceStatus, const std::string& error,
                               const std::any& data) {
        // The entry is gone before the event fires, so a listener may ask for the same scene again
        // at once.
        if (!self || !self->m_Loading.erase(name)) return;
        self->FireLoadFailure(name, error, data, true);
    };
    Resources().LoadAsset(sceneAssetName, AssetKind::Scene, priority, std::move(callbacks),
                          std::move(userData));
}

void SceneComponent::OnLoaded(const std::string& assetName, const AssetHandle& asset, float duration,
                              const std::any& userData) {
    auto loading = m_Loading.find(assetName);
    if (loading == m_Loading.end()) {
        Resources().UnloadAsset(asset);
        return;
    }
    int64_t order = loading->second;
    m_Loading.erase(loading);
    std::string sceneName = SceneNameOf(assetName);
    // BuildScene looks the content up by engine scene name during the LoadScene call below.
    // Without this entry it would read scenes/<name> instead of the asset just loaded. The entry
    // is erased right after, so that later direct loads read the file again.
    m_Building[sceneName] = asset->Scene();
    Engine::Scene* scene = Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
    m_Building.erase(sceneName);
    Resources().UnloadAsset(asset);
    if (!scene) {
        FireLoadFailure(assetName, "the scene's objects could not be built", userData, true);
        return;
    }
    // The scene is active and listed in m_Loaded before the events fire, so a listener can already
    // call GetScene.
    Engine::SceneManager::SetActiveScene(scene);
    m_Loaded[assetName] = Loaded{sceneName, order};
    if (auto* events = Events()) {
        LoadSceneUpdateEventArgs update;
        update.SceneAssetName = assetName;
        update.Progress = 1.0f;
        update.UserData = userData;
        events->FireNow(this, update);
        LoadSceneSuccessEventArgs e;
        e.SceneAssetName = assetName;
        e.Duration = duration;
        e.UserData = userData;
        events->FireNow(this, e);
    }
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, std::any userData) {
    std::string refusal;
    if (SceneIsUnloading(sceneAssetName))
        refusal = "the scene is being unloaded";
    else if (SceneIsLoading(sceneAssetName))
        refusal = "the scene is being loaded";
    else if (!SceneIsLoaded(sceneAssetName))
        refusal = "the scene is not loaded";
    if (!refusal.empty()) {
        Log::Warning(Str("scene '", sceneAssetName, "' cannot be unloaded: ", refusal));
        FireUnloadFailure(sceneAssetName, userData);
        return;
    }
    // The frame stamp delays the work: a request made on frame 10 is left alone by an Update on
    // frame 10 (10 < 10 is false) and is due on frame 11. Until then the scene still counts as
    // loaded.
    m_Unloading[sceneAssetName] = Unloading{std::move(userData), Engine::Time::frameCount()};
}

void SceneComponent::Update() {
    // Runs before the early return, so loads on the private manager advance even when no unload
    // waits.
    if (m_OwnResources && !Components::Get<ResourceComponent>()) m_OwnResources->Update();
    if (m_Unloading.empty()) return;
    int64_t frame = Engine::Time::frameCount();
    // Due requests leave the map before any event fires, so listeners may change m_Unloading
    // without disturbing the loop, and an unload they ask for waits for a later frame.
    std::vector<std::pair<std::string, std::any>> due;
    for (auto it = m_Unloading.begin(); it != m_Unloading.end();) {
        if (it->second.frame < frame) {
            due.emplace_back(it->first, std::move(it->second.userData));
            it = m_Unloading.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [assetName, userData] : due) {
        auto loaded = m_Loaded.find(assetName);
        // The entry may be gone already if a single-mode load closed the scene after the request;
        // success is reported all the same.
        if (loaded != m_Loaded.end()) {
            // Copied, because the erase destroys the entry that holds the name.
            std::string sceneName = loaded->second.sceneName;
            m_Loaded.erase(loaded);
            m_UnloadingNow = true;
            Engine::SceneManager::UnloadScene(sceneName);
            m_UnloadingNow = false;
        }
        if (auto* events = Events()) {
            UnloadSceneSuccessEventArgs e;
            e.SceneAssetName = assetName;
            e.UserData = userData;
            events->FireNow(this, e);
        }
    }
}

// The map iterates by asset name, so the entries are sorted by request number, which is unique.
std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
    std::vector<std::pair<int64_t, std::string>> ordered;
    for (auto& [name, l] : m_Loaded) ordered.emplace_back(l.order, name);
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> out;
    for (auto& [o, name] : ordered) out.push_back(name);
    return out;
}

std::vector<std::string> SceneComponent::GetLoadingSceneAssetNames() const {
    std::vector<std::pair<int64_t, std::string>> ordered;
    for (auto& [name, o] : m_Loading) ordered.emplace_back(o, name);
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> out;
    for (auto& [o, name] : ordered) out.push_back(name);
    return out;
}

// These come in name order, not in the order of the requests.
std::vector<std::string> SceneComponent::GetUnloadingSceneAssetNames() const {
    std::vector<std::string> out;
    for (auto& [name, u] : m_Unloading) out.push_back(name);
    return out;
}

Engine::Scene* SceneComponent::GetScene(const std::string& sceneAssetName) const {
    auto it = m_Loaded.find(sceneAssetName);
    return it == m_Loaded.end() ? nullptr : Engine::SceneManager::GetSceneByName(it->second.sceneName);
}

}  // namespace Framework
