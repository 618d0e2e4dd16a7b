#pragma once
// The form manager. Forms live in named groups under the UI root (one child object per group).
//
// Opening: OpenUIForm returns a serial id at once. A closed instance of the same asset waiting in
// the instance pool is reused and opens inside the call. Otherwise the form's template is loaded
// through the asset loader and the form opens on a later frame (never inside the call, however
// fast the loader answers); the open success notice follows through the event component, or the
// open failure notice with the loader's error. Closing a form that is still loading cancels it.
//
// Closing: the form leaves its group (cover, pause), gets OnClose, the group is refreshed, the
// close notice goes out and the instance is recycled into the pool (OnRecycle), where it waits for
// the next open of its asset until it expires or the pool is over capacity.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "framework/core/FrameworkComponent.h"
#include "framework/objectpool/ObjectPool.h"
#include "framework/ui/UIFormInstanceObject.h"

namespace Framework {

class UIForm;
class UIGroup;
class UIGroupHelper;

class UIComponent : public FrameworkComponent {
  public:
    // The loader hands the template (or nullptr and an error text) to `done`, at once or later,
    // on the main thread. The default loads Engine::Application::dataPath() + "/" + assetName.
    using LoadDone =
        std::function<void(std::shared_ptr<const Engine::Template> tpl, const std::string& error)>;
    using AssetLoader = std::function<void(const std::string& assetName, int priority, LoadDone done)>;
    // Makes the helper component on a new group's object; the default adds a plain UIGroupHelper.
    using GroupHelperFactory = std::function<UIGroupHelper*(Engine::GameObject& groupObject)>;

    static constexpr const char* kRootName = "UIRoot";
    static constexpr const char* kInstancePoolName = "UI Instance Pool";

    UIComponent();
    ~UIComponent() override;

    void SetAssetLoader(AssetLoader loader);
    void SetGroupHelperFactory(GroupHelperFactory factory) { m_HelperFactory = std::move(factory); }
    // The object the group objects live under ("UIRoot", a child of the framework object).
    Engine::Transform* InstanceRoot() const;

    // Groups. Adding a name that exists is refused.
    bool AddUIGroup(const std::string& name, int depth = 0);
    bool HasUIGroup(const std::string& name) const { return GetUIGroup(name) != nullptr; }
    UIGroup* GetUIGroup(const std::string& name) const;
    std::vector<UIGroup*> GetAllUIGroups() const;
    int UIGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // The instance pool (defaults: 16 instances, 60 s expiry, checked every 60 s).
    ObjectPool<UIFormInstanceObject>& InstancePool() { return *m_Pool; }
    int InstanceCapacity() const { return m_Pool->Capacity(); }
    void SetInstanceCapacity(int capacity) { m_Pool->SetCapacity(capacity); }
    float InstanceExpireTime() const { return m_Pool->ExpireTime(); }
    void SetInstanceExpireTime(float seconds) { m_Pool->SetExpireTime(seconds); }
    float InstanceAutoReleaseInterval() const { return m_Pool->AutoReleaseInterval(); }
    void SetInstanceAutoReleaseInterval(float seconds) { m_Pool->SetAutoReleaseInterval(seconds); }
    // Locked instances are never released; higher priority ones are released last.
    bool SetUIFormInstanceLocked(Engine::GameObject* instance, bool locked) {
        return m_Pool->SetLocked(instance, locked);
    }
    bool SetUIFormInstancePriority(Engine::GameObject* instance, int priority) {
        return m_Pool->SetPriority(instance, priority);
    }

    // 0 (logged) for an empty asset name or an unknown group. `formId` is the game's id for the
    // form, kept on the UIForm.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, std::any userData = {}, int formId = 0);
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(const std::string& assetName) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    // The first open form of that asset (groups in the order added, top form first).
    UIForm* GetUIForm(const std::string& assetName) const;
    std::vector<UIForm*> GetUIForms(const std::string& assetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    // Open in one of this component's groups.
    bool IsValidUIForm(const UIForm* form) const;

    // By serial id: an open form closes, a loading one is cancelled. False (logged) when neither.
    bool CloseUIForm(int serialId, const std::any& userData = {});
    bool CloseUIForm(UIForm* form, const std::any& userData = {});
    void CloseAllLoadedUIForms(const std::any& userData = {});
    void CloseAllLoadingUIForms();
    // Brings an open form to the top of its group.
    bool RefocusUIForm(UIForm* form, const std::any& userData = {});

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Loading {
        int serialId = 0;
        std::string assetName;
        std::string groupName;
        bool pauseCovered = false;
        std::any userData;
        int formId = 0;
        int64_t requestFrame = 0;
        double requestTime = 0.0;
        bool done = false;
        std::shared_ptr<const Engine::Template> tpl;
        std::string error;
    };
    Engine::Transform* EnsureRoot();
    void LoadDefault(const std::string& assetName, const LoadDone& done);
    void FinishLoading(const std::shared_ptr<Loading>& request);
    void OpenInstance(int serialId, const std::string& assetName, UIGroup* group,
                      Engine::GameObject* instance, bool pauseCovered, bool isNewInstance, float duration,
                      const std::any& userData, int formId);
    void FireOpenFailure(const Loading& request, const std::string& error);
    void CloseForm(UIForm* form, const std::any& userData);

    AssetLoader m_Loader;
    GroupHelperFactory m_HelperFactory;
    Engine::TemplateCache m_Templates;
    Engine::Ref<Engine::GameObject> m_Root;
    std::vector<std::unique_ptr<UIGroup>> m_Groups;
    std::vector<std::shared_ptr<Loading>> m_Loading;
    std::unique_ptr<ObjectPool<UIFormInstanceObject>> m_Pool;
    int m_Serial = 0;
    bool m_IsShutdown = false;
};

}  // namespace Framework
