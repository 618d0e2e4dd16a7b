#pragma once
// Scenes hold root objects. Loading by name replaces the loaded scenes (single) or adds one
// (additive); objects marked to survive scene loads live in their own scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"

namespace Engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    size_t rootCount() const { return m_Roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_Roots; }

    // Internal: ownership of roots moves in and out through these.
    void AddRoot(std::unique_ptr<GameObject> obj, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* obj);
    int RootIndex(const GameObject* obj) const;
    void MoveRoot(GameObject* obj, int index);
    void DestroyAll();

  private:
    friend class SceneManager;
    std::string m_Name;
    bool m_Loaded = true;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
  public:
    // Fills a fresh scene with its content; false when the scene does not exist. The framework
    // installs one that reads scene templates; without one, scenes load empty.
    using SceneBuilder = std::function<bool(Scene&)>;
    static void SetSceneBuilder(SceneBuilder builder);

    // Immediate load. Single unloads every other scene (not the persistent one) first.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(const std::string& name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // The scene for objects that survive loads (created on demand).
    static Scene* PersistentScene();
    // Loaded scenes in load order, then the persistent scene when it exists.
    static std::vector<Scene*> AllScenes();

    static Action<Scene*, LoadSceneMode>& sceneLoaded();
    static Action<Scene*>& sceneUnloaded();

    // Drops every scene and starts over with one empty scene named "Main" (tests, shutdown).
    static void Reset();
};

}  // namespace Engine
