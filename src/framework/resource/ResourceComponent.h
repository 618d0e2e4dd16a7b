#pragma once
// The framework's resource component: the resource manager (see ResourceManager for names,
// folders, variants and the cache) driven by the frame loop, resource initialisation, the updater
// of the read-write folder, and the loader the UI component opens its form templates through.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/FrameworkComponent.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceUpdater.h"

namespace Framework {

class UIComponent;

class ResourceComponent : public FrameworkComponent {
  public:
    ResourceComponent();
    ~ResourceComponent() override;

    ResourceManager& Manager() { return *m_Manager; }
    const ResourceManager& Manager() const { return *m_Manager; }
    ResourceUpdater& Updater() { return *m_Updater; }

    ResourceMode GetResourceMode() const { return m_Manager->Mode(); }
    void SetResourceMode(ResourceMode mode) { m_Manager->SetMode(mode); }
    std::string ReadOnlyPath() const { return m_Manager->ReadOnlyPath(); }
    std::string ReadWritePath() const { return m_Manager->ReadWritePath(); }
    const std::string& CurrentVariant() const { return m_Manager->CurrentVariant(); }
    bool SetCurrentVariant(const std::string& variant) { return m_Manager->SetCurrentVariant(variant); }
    bool IsReady() const { return m_Manager->IsReady(); }

    // Package mode: nothing to read; `onComplete` runs on a later frame.
    void InitResources(std::function<void()> onComplete);
    // Updatable modes: see ResourceManager::InitResources; `onComplete` runs on a later frame
    // whether or not the list was usable (the shipped files serve then).
    void InitResources(const std::string& versionListPath, ResourceManager::UseShippedCopy useShipped,
                       std::function<void()> onComplete);
    int ShippedVersion(const std::string& fileName) const { return m_Manager->ShippedVersion(fileName); }

    HasAssetResult HasAsset(const std::string& assetName) const { return m_Manager->HasAsset(assetName); }
    int LoadAsset(const std::string& assetName, AssetKind kind, int priority, LoadAssetCallbacks callbacks,
                  std::any userData = {});
    int LoadAsset(const std::string& assetName, int priority, LoadAssetCallbacks callbacks,
                  std::any userData = {});
    int LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, std::any userData = {});
    AssetHandle LoadAssetSync(const std::string& assetName, AssetKind kind = AssetKind::Auto);
    bool UnloadAsset(const AssetHandle& asset) { return m_Manager->UnloadAsset(asset); }

    // The updater through the web request and download components; false when either is missing
    // or the updater is busy.
    bool CheckVersionList(const std::string& remoteListUri, ResourceUpdater::CheckDone done);
    bool UpdateResources(const std::string& baseUri, ResourceUpdater::UpdateDone done,
                         ResourceUpdater::UpdateProgress progress = {});

    // Makes `ui` load its form templates through this component. Done at Start for the UI
    // component of the framework object.
    void ServeUIForms(UIComponent& ui);

    void Start() override;
    void Update() override;

  private:
    struct Pending {
        int64_t frame;
        std::function<void()> action;
    };
    void Later(std::function<void()> action);

    std::unique_ptr<ResourceManager> m_Manager;
    std::unique_ptr<ResourceUpdater> m_Updater;
    std::vector<Pending> m_Pending;
};

}  // namespace Framework
