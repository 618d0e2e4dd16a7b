/*
 * Puts the resource manager on the frame loop and ties it to the other framework components. Load
 * requests go straight to the manager, whose Update delivers their answers from this component's
 * Update. Completion callbacks of the InitResources overloads are queued with the frame number and
 * run in a later frame, after the manager's own answers. The web request, download and UI
 * components are looked up when needed, so each may be absent.
 */
#include "framework/resource/ResourceComponent.h"

#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/Components.h"
#include "framework/download/DownloadComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/webrequest/WebRequestComponent.h"

namespace Framework {

// The updater is built on a reference to the manager, so m_Manager must stay declared before
// m_Updater: members are made in that order and destroyed in reverse.
ResourceComponent::ResourceComponent()
    : m_Manager(std::make_unique<ResourceManager>()),
      m_Updater(std::make_unique<ResourceUpdater>(*m_Manager)) {}

ResourceComponent::~ResourceComponent() = default;

// Stamps the action with the current frame; Update runs it once the frame count has moved on. An
// action queued in frame 10 runs in frame 11 at the earliest, so a caller can finish its own setup
// before it is told.
void ResourceComponent::Later(std::function<void()> action) {
    m_Pending.push_back({Engine::Time::frameCount(), std::move(action)});
}

void ResourceComponent::InitResources(std::function<void()> onComplete) {
    m_Manager->InitResources();
    if (onComplete) Later(std::move(onComplete));
}

void ResourceComponent::InitResources(const std::string& versionListPath,
                                      ResourceManager::UseShippedCopy useShipped,
                                      std::function<void()> onComplete) {
    m_Manager->InitResources(versionListPath, useShipped);
    if (onComplete) Later(std::move(onComplete));
}

int ResourceComponent::LoadAsset(const std::string& assetName, AssetKind kind, int priority,
                                 LoadAssetCallbacks callbacks, std::any userData) {
    // The returned number is the manager's serial id, the one its CancelLoad and IsLoading take.
    return m_Manager->LoadAsset(assetName, kind, priority, std::move(callbacks), std::move(userData));
}

int ResourceComponent::LoadAsset(const std::string& assetName, int priority, LoadAssetCallbacks callbacks,
                                 std::any userData) {
    // With AssetKind::Auto the manager guesses the kind from the asset name.
    return LoadAsset(assetName, AssetKind::Auto, priority, std::move(callbacks), std::move(userData));
}

int ResourceComponent::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks,
                                 std::any userData) {
    return LoadAsset(assetName, AssetKind::Auto, 0, std::move(callbacks), std::move(userData));
}

AssetHandle ResourceComponent::LoadAssetSync(const std::string& assetName, AssetKind kind) {
    return m_Manager->LoadAssetSync(assetName, kind);
}

bool ResourceComponent::CheckVersionList(const std::string& remoteListUri, ResourceUpdater::CheckDone done) {
    auto* web = Components::Get<WebRequestComponent>();
    if (!web) {
        Engine::Log::Error("resource: no web request component to fetch the version list with");
        // `done` is not called on this path; the false result is the only answer the caller gets.
        return false;
    }
    return m_Updater->Check(*web, remoteListUri, std::move(done));
}

bool ResourceComponent::UpdateResources(const std::string& baseUri, ResourceUpdater::UpdateDone done,
                                        ResourceUpdater::UpdateProgress progress) {
    auto* downloads = Components::Get<DownloadComponent>();
    if (!downloads) {
        Engine::Log::Error("resource: no download component to update resources with");
        return false;
    }
    return m_Updater->Update(*downloads, baseUri, std::move(done), std::move(progress));
}

void ResourceComponent::ServeUIForms(UIComponent& ui) {
    // The loader handed to the UI component may be called after this component has gone, so it
    // holds a Ref and tests it instead of capturing `this`.
    Engine::Ref<ResourceComponent> self(this);
    ui.SetAssetLoader([self](const std::string& assetName, int priority, UIComponent::LoadDone done) {
        if (!self) {
            done(nullptr, "the resource component is gone");
            return;
        }
        LoadAssetCallbacks callbacks;
        // Both callbacks hold a copy of `done`, since either one may give the answer. An asset
        // without a template is reported as a failure with a null template.
        callbacks.success = [done](const std::string&, const AssetHandle& asset, float, const std::any&) {
            auto tpl = asset->Template();
            done(tpl, tpl ? std::string() : "the asset is not a template");
        };
        callbacks.failure = [done](const std::string&, LoadResourceStatus, const std::string& error,
                                   const std::any&) { done(nullptr, error); };
        self->LoadAsset(assetName, AssetKind::Template, priority, std::move(callbacks));
    });
}

void ResourceComponent::Start() {
    if (auto* ui = Components::Get<UIComponent>()) ServeUIForms(*ui);
}

void ResourceComponent::Update() {
    m_Manager->Update();
    if (m_Pending.empty()) return;
    int64_t frame = Engine::Time::frameCount();
    // Due actions are moved out before any of them runs. An action may call InitResources again,
    // which appends to m_Pending and would invalidate the iterators of a loop that was still
    // walking it.
    std::vector<std::function<void()>> due;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        if (it->frame < frame) {
            due.push_back(std::move(it->action));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) action();
}

}  // namespace Framework
