/*
 * Opens, closes and updates UI forms that live in named groups under one root object. OpenUIForm
 * either reuses a pooled instance at once or queues a Loading request; the loader's answer is only
 * noted on the request, and Update builds the form on a later frame. Both ways meet in
 * OpenInstance, and CloseForm undoes its work and gives the instance back to the pool. Form
 * callbacks can run in the middle of these steps and change the lists or destroy a form, so the
 * code works on copies and tests its references again.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/Components.h"
#include "framework/event/EventComponent.h"
#include "framework/event/UIFormEventArgs.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIGroupHelper.h"

namespace Framework {

namespace {

constexpr int kDefaultCapacity = 16;
constexpr float kDefaultExpireTime = 60.0f;

double Now() {
    return Engine::Time::realtimeSinceStartupAsDouble();
}

// Without an event component the event is dropped, and the form work goes on as usual.
template <class T>
void Fire(const UIComponent* sender, T&& args) {
    if (auto* events = Components::Get<EventComponent>()) events->Fire(sender, std::forward<T>(args));
}

}  // namespace

UIComponent::UIComponent()
    : m_Pool(std::make_unique<ObjectPool<UIFormInstanceObject>>(kInstancePoolName, false, kDefaultExpireTime,
                                                                kDefaultCapacity, kDefaultExpireTime, 0)) {}

UIComponent::~UIComponent() = default;

void UIComponent::SetAssetLoader(AssetLoader loader) {
    m_Loader = std::move(loader);
}

void UIComponent::Awake() {
    FrameworkComponent::Awake();
    EnsureRoot();
}

// Creates the root on first use. AddUIGroup calls this too, so a group can be added before Awake
// has run.
Engine::Transform* UIComponent::EnsureRoot() {
    if (!m_Root) m_Root = Engine::GameObject::CreateUI(kRootName, transform());
    return m_Root->transform();
}

Engine::Transform* UIComponent::InstanceRoot() const {
    return m_Root ? m_Root->transform() : nullptr;
}

bool UIComponent::AddUIGroup(const std::string& name, int depth) {
    if (name.empty()) {
        Engine::Log::Error("UI group: a group needs a name");
        return false;
    }
    if (HasUIGroup(name)) {
        Engine::Log::Warning(Engine::Str("UI group '", name, "' exists already"));
        return false;
    }
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, EnsureRoot());
    // A helper factory, when set, takes the place of the plain UIGroupHelper and is responsible
    // for returning the group's helper.
    UIGroupHelper* helper = m_HelperFactory ? m_HelperFactory(*go) : go->AddComponent<UIGroupHelper>();
    m_Groups.push_back(std::make_unique<UIGroup>(name, depth, helper, go));
    return true;
}

UIGroup* UIComponent::GetUIGroup(const std::string& name) const {
    for (auto& g : m_Groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
    std::vector<UIGroup*> out;
    for (auto& g : m_Groups) out.push_back(g.get());
    return out;
}

// Calls `done` before it returns. That is fine for OpenUIForm, because `done` only records the
// result and the form is built later in Update.
void UIComponent::LoadDefault(const std::string& assetName, const LoadDone& done) {
    std::string path = Engine::Application::dataPath() + "/" + assetName;
    auto tpl = m_Templates.Load(path);
    if (tpl)
        done(tpl, {});
    else
        done(nullptr, "cannot load the form template '" + path + "'");
}

// Returns 0 when the name is empty or the group unknown, and no serial is used up then. Otherwise
// the id is returned even if the load fails later, which is reported by the failure event. With a
// pooled instance the form has already been initialised and opened by the time the id is returned.
int UIComponent::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                            bool pauseCoveredUIForm, std::any userData, int formId) {
    if (assetName.empty()) {
        Engine::Log::Error("UI: a form needs an asset name");
        return 0;
    }
    UIGroup* group = GetUIGroup(groupName);
    if (!group) {
        Engine::Log::Error(Engine::Str("UI: no group '", groupName, "' for form '", assetName, "'"));
        return 0;
    }
    int serialId = ++m_Serial;

    // The pool is searched by asset name alone, so an instance last used in another group can come
    // back here.
    while (UIFormInstanceObject* pooled = m_Pool->Spawn(assetName)) {
        if (Engine::GameObject* instance = pooled->Instance()) {
            OpenInstance(serialId, assetName, group, instance, pauseCoveredUIForm, false, 0.0f, userData,
                         formId);
            return serialId;
        }
        // Destroyed while pooled: drop it and look again.
        const void* target = pooled->Target();
        // Spawn has put the entry in use, so it is given back before it is released from the pool.
        m_Pool->Unspawn(target);
        m_Pool->ReleaseObject(target);
    }

    auto request = std::make_shared<Loading>();
    request->serialId = serialId;
    request->assetName = assetName;
    request->groupName = groupName;
    request->pauseCovered = pauseCoveredUIForm;
    request->userData = std::move(userData);
    request->formId = formId;
    request->requestFrame = Engine::Time::frameCount();
    request->requestTime = Now();
    // From here m_Loading is what keeps the request alive once this call returns; removing it from
    // the list is how an open is cancelled.
    m_Loading.push_back(request);

    // A weak reference, so the loader's callback does not keep a cancelled request alive and a
    // late answer finds nothing to fill.
    std::weak_ptr<Loading> weak = request;
    LoadDone done = [weak](std::shared_ptr<const Engine::Template> tpl, const std::string& error) {
        auto r = weak.lock();
        if (!r || r->done) return;  // cancelled, or answered twice
        r->done = true;
        r->tpl = std::move(tpl);
        // A failed load always ends up with a text, even when the loader gave none.
        r->error =
            r->tpl ? std::string() : (error.empty() ? std::string("the template did not load") : error);
    };
    if (m_Loader)
        m_Loader(assetName, priority, std::move(done));
    else
        LoadDefault(assetName, done);
    return serialId;
}

bool UIComponent::IsLoadingUIForm(int serialId) const {
    for (auto& r : m_Loading)
        if (r->serialId == serialId) return true;
    return false;
}

bool UIComponent::IsLoadingUIForm(const std::string& assetName) const {
    for (auto& r : m_Loading)
        if (r->assetName == assetName) return true;
    return false;
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
    std::vector<int> out;
    for (auto& r : m_Loading) out.push_back(r->serialId);
    return out;
}

// Finds open forms only; one that is still loading is known just to the IsLoadingUIForm calls.
UIForm* UIComponent::GetUIForm(int serialId) const {
    for (auto& g : m_Groups)
        if (UIForm* f = g->GetUIForm(serialId)) return f;
    return nullptr;
}

// With several open forms of the same asset, the groups are asked in the order they were added and
// the first match is returned.
UIForm* UIComponent::GetUIForm(const std::string& assetName) const {
    for (auto& g : m_Groups)
        if (UIForm* f = g->GetUIForm(assetName)) return f;
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(const std::string& assetName) const {
    std::vector<UIForm*> out;
    for (auto& g : m_Groups)
        for (UIForm* f : g->GetUIForms(assetName)) out.push_back(f);
    return out;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> out;
    for (auto& g : m_Groups)
        for (UIForm* f : g->GetAllUIForms()) out.push_back(f);
    return out;
}

bool UIComponent::IsValidUIForm(const UIForm* form) const {
    // Asked by identity through the groups' references: the pointer may outlive its form.
    for (auto& g : m_Groups)
        if (g->ContainsUIForm(form)) return true;
    return false;
}

// Turns an answered request into an open form or a failure event. The group is looked up again by
// name, since it is not held during the load.
void UIComponent::FinishLoading(const std::shared_ptr<Loading>& r) {
    UIGroup* group = GetUIGroup(r->groupName);
    if (!r->tpl || !group || !group->Handle()) {
        FireOpenFailure(*r, r->tpl ? "the form's UI group is gone" : r->error);
        return;
    }
    Engine::GameObject* instance = Engine::Instantiate(r->tpl, group->Handle()->transform(), false);
    if (!instance) {
        FireOpenFailure(*r, "the form template is empty");
        return;
    }
    // Checked before the instance is registered, so an object without form logic never enters the
    // pool.
    if (!instance->GetComponent<UIFormLogic>()) {
        Engine::Object::Destroy(instance);
        FireOpenFailure(*r, "the form template's root has no form logic component");
        return;
    }
    // Registered before the form opens, so that CloseForm can find the instance in the pool even
    // if the form is closed during its own opening.
    m_Pool->Register(std::make_unique<UIFormInstanceObject>(r->assetName, instance), true);
    // The duration runs from the OpenUIForm call, so it includes the wait for the later frame; a
    // pooled form reports 0.
    OpenInstance(r->serialId, r->assetName, group, instance, r->pauseCovered, true,
                 static_cast<float>(Now() - r->requestTime), r->userData, r->formId);
}

// The order matters: the form is initialised before it joins the group, is a member by the time
// OnOpen runs, and the group is refreshed once that is done. The success event goes out last.
void UIComponent::OpenInstance(int serialId, const std::string& assetName, UIGroup* group,
                               Engine::GameObject* instance, bool pauseCovered, bool isNewInstance,
                               float duration, const std::any& userData, int formId) {
    UIForm* form = instance->GetComponent<UIForm>();
    // A pooled instance still has its UIForm from the last use, so one is added only the first
    // time.
    if (!form) form = instance->AddComponent<UIForm>();
    // Needed for a pooled instance that was last shown in another group; a new one was created
    // under this handle already.
    if (instance->parent() != group->Handle()) instance->SetParent(group->Handle(), false);
    form->OnInit(instance->GetComponent<UIFormLogic>(), serialId, assetName, group, pauseCovered,
                 isNewInstance, formId, userData);
    group->AddUIForm(form);
    form->OnOpen(userData);
    group->Refresh();

    OpenUIFormSuccessEventArgs e;
    e.Form = form;
    e.Duration = duration;
    e.UserData = userData;
    Fire(this, std::move(e));
}

void UIComponent::FireOpenFailure(const Loading& r, const std::string& error) {
    Engine::Log::Error(
        Engine::Str("UI: form '", r.assetName, "' (serial ", r.serialId, ") failed to open: ", error));
    OpenUIFormFailureEventArgs e;
    e.SerialId = r.serialId;
    e.UIFormAssetName = r.assetName;
    e.UIGroupName = r.groupName;
    e.PauseCoveredUIForm = r.pauseCovered;
    e.ErrorMessage = error;
    e.UserData = r.userData;
    Fire(this, std::move(e));
}

// A request that is still loading is simply dropped: no form callback runs and no close event is
// fired, and the loader's later answer is ignored.
bool UIComponent::CloseUIForm(int serialId, const std::any& userData) {
    for (auto it = m_Loading.begin(); it != m_Loading.end(); ++it)
        if ((*it)->serialId == serialId) {
            m_Loading.erase(it);
            return true;
        }
    if (UIForm* form = GetUIForm(serialId)) return CloseUIForm(form, userData);
    Engine::Log::Warning(Engine::Str("UI: no open or loading form with serial ", serialId, " to close"));
    return false;
}

bool UIComponent::CloseUIForm(UIForm* form, const std::any& userData) {
    // Checked before the pointer is used, since it may refer to a form that no longer exists.
    if (!IsValidUIForm(form)) {
        Engine::Log::Warning("UI: the form to close is not open");
        return false;
    }
    CloseForm(form, userData);
    return true;
}

// The form leaves its group before OnClose, so its own close code no longer finds it there. The
// caller must have checked that the form is open.
void UIComponent::CloseForm(UIForm* form, const std::any& userData) {
    // Removing or closing the form can destroy its object, so each later use of `form` depends on
    // this reference.
    Engine::Ref<UIForm> keep(form);
    UIGroup* group = form->Group();
    group->RemoveUIForm(form);
    if (keep) form->OnClose(m_IsShutdown, userData);
    group->Refresh();

    CloseUIFormCompleteEventArgs e;
    // Read before OnRecycle runs. If the form was destroyed on the way, the event has serial 0 and
    // an empty asset name, but still the group's name.
    e.SerialId = keep ? form->SerialId() : 0;
    e.UIFormAssetName = keep ? form->UIFormAssetName() : std::string();
    e.UIGroupName = group->Name();
    e.UserData = userData;
    Fire(this, std::move(e));

    if (!keep) return;
    form->OnRecycle();
    Engine::GameObject* instance = form->gameObject();
    // Last, because once given back the instance can be handed out by the next OpenUIForm. An
    // instance that the pool does not list as in use is left alone.
    if (m_Pool->IsInUse(instance)) m_Pool->Unspawn(instance);
}

void UIComponent::CloseAllLoadedUIForms(const std::any& userData) {
    // The list is a copy, and closing one form may close others, so each is checked again before
    // it is closed.
    for (UIForm* form : GetAllLoadedUIForms())
        if (IsValidUIForm(form)) CloseForm(form, userData);
}

void UIComponent::CloseAllLoadingUIForms() {
    m_Loading.clear();
}

bool UIComponent::RefocusUIForm(UIForm* form, const std::any& userData) {
    if (!IsValidUIForm(form)) {
        Engine::Log::Warning("UI: the form to refocus is not open");
        return false;
    }
    // The group's refocus and refresh may destroy the form; OnRefocus is then skipped, but the
    // call still returns true.
    Engine::Ref<UIForm> keep(form);
    UIGroup* group = form->Group();
    group->RefocusUIForm(form);
    group->Refresh();
    if (keep) form->OnRefocus(userData);
    return true;
}

void UIComponent::Update() {
    if (!m_Loading.empty()) {
        int64_t frame = Engine::Time::frameCount();
        std::vector<std::shared_ptr<Loading>> ready;
        for (auto it = m_Loading.begin(); it != m_Loading.end();) {
            // A form opened on frame 120 is built on frame 121 at the earliest, even if its loader
            // answered at once, so the caller has its serial id first.
            if ((*it)->done && frame > (*it)->requestFrame) {
                ready.push_back(*it);
                it = m_Loading.erase(it);
            } else {
                ++it;
            }
        }
        // Run only after the walk over m_Loading, because opening a form can start or cancel other
        // loads and change that list.
        for (auto& r : ready) FinishLoading(r);
    }
    float elapsed = Engine::Time::deltaTime(), real = Engine::Time::unscaledDeltaTime();
    // By index, so a group added during an update does not break the loop; it is updated in the
    // same pass.
    for (size_t i = 0; i < m_Groups.size(); ++i) m_Groups[i]->Update(elapsed, real);
    m_Pool->Update(elapsed, real);
}

void UIComponent::OnDestroy() {
    // Set first, so a form closed through CloseForm from here on is told that the UI is shutting
    // down.
    m_IsShutdown = true;
    m_Loading.clear();
    // Forms get OnClose while their groups still exist; on this path there is no recycling and no
    // close event.
    for (UIForm* form : GetAllLoadedUIForms()) form->OnClose(true, {});
    m_Groups.clear();
    m_Pool->Shutdown();
    if (m_Root) Engine::Object::Destroy(m_Root.get());
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
