#pragma once
// Loads and unloads scenes by asset name, added beside the scenes already open. A scene is a file
// of ours: {"version": 1, "roots": [object, ...]} (each object in the template format, see
// data/templates/README.md) or one template whose root is the scene's only root object. The
// engine scene takes the file's stem as its name: "Assets/Scenes/Home.json" (data/scenes/Home.json)
// loads the engine scene "Home", which becomes the active scene.
//
// Loads and unloads answer on a later frame, never inside the call, through the event component:
// load update (progress 1 just before success), load success or failure; unload success or
// failure. Scene files have no dependencies, so no dependency notice is raised. Asking to load a
// scene that is loaded, loading or unloading, or to unload one that is not loaded, answers with
// the failure notice. Installs the engine's scene builder, so Engine::SceneManager::LoadScene(name)
// reads scenes/<name>.json too.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "framework/core/FrameworkComponent.h"
#include "framework/resource/Asset.h"

namespace Engine {
class Scene;
}

namespace Framework {

class ResourceManager;

class SceneComponent : public FrameworkComponent {
  public:
    SceneComponent();
    ~SceneComponent() override;

    void LoadScene(const std::string& sceneAssetName, int priority = 0, std::any userData = {});
    void UnloadScene(const std::string& sceneAssetName, std::any userData = {});

    bool SceneIsLoaded(const std::string& sceneAssetName) const {
        return m_Loaded.count(sceneAssetName) != 0;
    }
    bool SceneIsLoading(const std::string& sceneAssetName) const {
        return m_Loading.count(sceneAssetName) != 0;
    }
    bool SceneIsUnloading(const std::string& sceneAssetName) const {
        return m_Unloading.count(sceneAssetName) != 0;
    }
    // In load order.
    std::vector<std::string> GetLoadedSceneAssetNames() const;
    std::vector<std::string> GetLoadingSceneAssetNames() const;
    std::vector<std::string> GetUnloadingSceneAssetNames() const;
    // The engine scene of a loaded asset, or null.
    Engine::Scene* GetScene(const std::string& sceneAssetName) const;

    // "Assets/Scenes/Home.json" -> "Home".
    static std::string SceneNameOf(const std::string& sceneAssetName);
    // The data-relative file of an engine scene name: "scenes/Home.json".
    static std::string SceneFileOf(const std::string& sceneName);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Loaded {
        std::string sceneName;
        int64_t order = 0;
    };
    struct Unloading {
        std::any userData;
        int64_t frame = 0;
    };
    bool BuildScene(Engine::Scene& scene);
    ResourceManager& Resources();
    void FireLoadFailure(const std::string& assetName, const std::string& error, const std::any& userData,
                         bool now);
    void FireUnloadFailure(const std::string& assetName, const std::any& userData);
    void OnLoaded(const std::string& assetName, const AssetHandle& asset, float duration,
                  const std::any& userData);

    std::map<std::string, Loaded> m_Loaded;
    std::map<std::string, int64_t> m_Loading;
    std::map<std::string, Unloading> m_Unloading;
    // Content handed to the engine's scene builder for the load in progress.
    std::map<std::string, std::shared_ptr<const SceneContent>> m_Building;
    std::unique_ptr<ResourceManager> m_OwnResources;  // when the framework has no resource component
    int64_t m_Order = 0;
    Engine::Action<Engine::Scene*>::Handle m_UnloadedHandle = 0;
    bool m_UnloadingNow = false;
};

}  // namespace Framework
