/*
 * Owns the scene list and the root objects in it, and keeps one scene active for new objects.
 * Unloading by name or by a single load follows one path: the scene leaves the list, TearDown
 * destroys its roots while a temporary scene is active, and sceneUnloaded is invoked before the
 * Scene is freed. When UnloadScene leaves no scene to be active, an empty "Main" takes the place.
 * The manager's state sits behind S() and has no lock.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

Scene::~Scene() {
    DestroyAll();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : m_Roots)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

// An index outside 0 to size, such as the default -1, appends. The root is listed and knows its
// scene before RefreshActivation runs, so whatever that sets off sees a finished placement.
void Scene::AddRoot(std::unique_ptr<GameObject> obj, int index) {
    GameObject* raw = obj.get();
    if (index < 0 || index > static_cast<int>(m_Roots.size()))
        m_Roots.push_back(std::move(obj));
    else
        m_Roots.insert(m_Roots.begin() + index, std::move(obj));
    raw->SetSceneRoot(this);
    raw->RefreshActivation();
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* obj) {
    auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == m_Roots.end()) return nullptr;
    auto owned = std::move(*it);
    m_Roots.erase(it);
    owned->SetSceneRoot(nullptr);
    return owned;
}

int Scene::RootIndex(const GameObject* obj) const {
    for (size_t i = 0; i < m_Roots.size(); ++i)
        if (m_Roots[i].get() == obj) return static_cast<int>(i);
    return -1;
}

void Scene::MoveRoot(GameObject* obj, int index) {
    int cur = RootIndex(obj);
    if (cur < 0) return;
    // The index counts positions after the removal: in [A, B, C], moving A to 2 leaves [B, C] and
    // gives [B, C, A]. Clamping to size - 1 keeps the insert in range.
    index = std::clamp(index, 0, static_cast<int>(m_Roots.size()) - 1);
    auto owned = std::move(m_Roots[cur]);
    m_Roots.erase(m_Roots.begin() + cur);
    m_Roots.insert(m_Roots.begin() + index, std::move(owned));
}

void Scene::DestroyAll() {
    // Destroy roots one at a time: hooks may create or destroy others.
    while (!m_Roots.empty()) {
        GameObject* r = m_Roots.back().get();
        if (r->IsAlive()) {
            r->DestroyNow();
        } else {
            // A root still listed after its death is kept by the runtime until the next flush
            // instead of being freed here, where callers may still be using it.
            Runtime::KeepUntilFrameEnd(std::move(m_Roots.back()));
            m_Roots.pop_back();
        }
    }
    m_Loaded = false;
}

namespace {
struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    // Not owning: points at an entry of scenes, or at TearDown's temporary scene while another is
    // being destroyed.
    Scene* active = nullptr;
    SceneManager::SceneBuilder builder;
    Action<Scene*, LoadSceneMode> loaded;
    Action<Scene*> unloaded;
};
// Never destroyed: the scenes are torn down by SceneManager::Reset (Runtime::Reset, on the way
// out of the game). Left to the exit's static destructors, whose order across files is not ours,
// their objects' OnDestroy and OnDisable would meet the runtime's and the coroutines' state freed.
SceneState& S() {
    static SceneState& s = *new SceneState;
    // Makes the first scene on demand. The test of active keeps a hook that asks for a scene
    // during TearDown, when the list may be empty, from setting up a new "Main".
    if (s.scenes.empty() && !s.active) {
        s.scenes.push_back(std::make_unique<Scene>("Main"));
        s.active = s.scenes.back().get();
    }
    return s;
}

// Destroys a scene that has left the manager. What its hooks build meanwhile (a close action that
// draws, a pool taking an object back) lands in a holding scene that goes right after it, never in
// the scene being torn down nor in one already freed.
void TearDown(SceneState& s, Scene& old) {
    Scene* before = s.active;
    Scene holding("TearingDown");
    s.active = &holding;
    old.DestroyAll();
    // Emptied while still active, so what its own hooks create joins it and the same loop destroys
    // that too.
    holding.DestroyAll();
    s.active = before == &old ? nullptr : before;
}
}  // namespace

void SceneManager::SetSceneBuilder(SceneBuilder builder) {
    S().builder = std::move(builder);
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto& s = S();
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    if (mode == LoadSceneMode::Single) {
        // Unload everything else first, newest first.
        while (!s.scenes.empty()) {
            std::string n = s.scenes.back()->name();
            auto old = std::move(s.scenes.back());
            s.scenes.pop_back();
            if (s.active == old.get()) s.active = nullptr;
            TearDown(s, *old);
            // The scene is empty by now and is freed right after, so listeners must not keep the
            // pointer.
            s.unloaded.Invoke(old.get());
        }
    }
    s.scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !s.active) s.active = raw;
    bool ok = true;
    if (s.builder) {
        Scene* prevActive = s.active;
        s.active = raw;  // objects the builder creates land in the new scene
        ok = s.builder(*raw);
        // An additive load gives the active role back; a single load keeps the new scene active.
        s.active = mode == LoadSceneMode::Single ? raw : prevActive;
    }
    // In single mode the earlier scenes are already gone, so a failed load does not bring them
    // back.
    if (!ok) {
        Log::Error(Str("scene '", name, "' could not be loaded"));
        UnloadScene(name);
        if (s.scenes.empty()) {
            s.scenes.push_back(std::make_unique<Scene>("Main"));
            s.active = s.scenes.back().get();
        }
        return nullptr;
    }
    s.loaded.Invoke(raw, mode);
    return raw;
}

// Takes the first scene of that name; the persistent scene is not searched. If the active scene
// goes, the one at the front of the list takes over.
bool SceneManager::UnloadScene(const std::string& name) {
    auto& s = S();
    for (auto it = s.scenes.begin(); it != s.scenes.end(); ++it) {
        if ((*it)->name() != name) continue;
        auto old = std::move(*it);
        s.scenes.erase(it);
        if (s.active == old.get()) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
        TearDown(s, *old);
        s.unloaded.Invoke(old.get());
        if (!s.active) {
            s.scenes.push_back(std::make_unique<Scene>("Main"));
            s.active = s.scenes.back().get();
        }
        return true;
    }
    return false;
}

Scene* SceneManager::GetActiveScene() {
    return S().active;
}

// Refuses scenes outside the list, the persistent one included.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& sc : S().scenes)
        if (sc.get() == scene) {
            S().active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& sc : S().scenes)
        if (sc->name() == name) return sc.get();
    if (S().persistent && S().persistent->name() == name) return S().persistent.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(S().scenes.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& sc = S().scenes;
    return index >= 0 && index < static_cast<int>(sc.size()) ? sc[index].get() : nullptr;
}

Scene* SceneManager::PersistentScene() {
    auto& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return s.persistent.get();
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> out;
    for (auto& sc : S().scenes) out.push_back(sc.get());
    if (S().persistent) out.push_back(S().persistent.get());
    return out;
}

Action<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return S().loaded;
}
Action<Scene*>& SceneManager::sceneUnloaded() {
    return S().unloaded;
}

// Does not invoke sceneUnloaded, and leaves the builder and the listeners installed. The
// persistent scene goes last and stays reachable through PersistentScene while its hooks run.
void SceneManager::Reset() {
    auto& s = S();
    s.active = nullptr;
    while (!s.scenes.empty()) {
        auto old = std::move(s.scenes.back());
        s.scenes.pop_back();
        TearDown(s, *old);
    }
    if (s.persistent) {
        TearDown(s, *s.persistent);
        s.persistent.reset();
    }
    s.scenes.push_back(std::make_unique<Scene>("Main"));
    s.active = s.scenes.back().get();
}

}  // namespace Engine
