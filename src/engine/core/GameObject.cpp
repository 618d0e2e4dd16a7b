/*
 * Implements the life of a scene object: creation, activation, components, moves between parents,
 * and destruction. Changes of flag or owner lead to RefreshActivation, which works out the
 * active-in-hierarchy state and runs the component hooks that follow from it. Hooks are free to
 * change the object that is calling them, so the code sets its flags before each hook and checks
 * them again afterwards. Removed objects and components are marked dead and handed to
 * Runtime::KeepUntilFrameEnd instead of being freed on the spot, which is why loops here test
 * IsAlive.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Engine {

GameObject::GameObject(std::string name, bool rect) : m_Name(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->m_GameObject = this;
    t->m_Awoken = true;  // transforms have no hooks worth waking
    m_Transform = t.get();
    m_RectTransform = rect ? static_cast<RectTransform*>(m_Transform) : nullptr;
    // The transform goes in first, and ReplaceTransform relies on finding it in slot 0.
    m_Components.push_back(std::move(t));
}

// Runs no OnDisable or OnDestroy; those belong to DestroyNow. It only makes sure the runtime keeps
// no pointer to a component about to be freed.
GameObject::~GameObject() {
    MarkDead();
    for (auto& c : m_Components) Runtime::UnregisterEnabled(c.get());
}

std::unique_ptr<GameObject> GameObject::CreateDetached(const std::string& name, bool rect) {
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<GameObject>(new GameObject(name, rect));
}

static GameObject* CreateIn(const std::string& name, Transform* parent, bool rect) {
    auto owned = GameObject::CreateDetached(name, rect);
    GameObject* raw = owned.get();
    // A dead parent counts as none, and the object becomes a root of the active scene.
    if (parent && parent->IsAlive()) {
        raw->AttachTo(parent->gameObject(), std::move(owned));
    } else {
        SceneManager::GetActiveScene()->AddRoot(std::move(owned));
    }
    return raw;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateIn(name, parent, false);
}
GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
    return CreateIn(name, parent, true);
}

RectTransform* GameObject::rectTransform() const {
    return m_RectTransform;
}

Scene* GameObject::scene() const {
    // Only roots carry a scene pointer, so climb to the top first. A detached tree gives nullptr.
    const GameObject* g = this;
    while (g->m_Parent) g = g->m_Parent;
    return g->m_Scene;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active || !IsAlive()) return;
    // Under an inactive parent only this flag changes; the hooks wait until the parent becomes
    // active.
    m_ActiveSelf = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    if (!IsAlive()) return;
    // A child needs an active parent and a root needs a scene, so a detached tree stays inactive
    // whatever its own flags say.
    bool should = m_ActiveSelf && (m_Parent ? m_Parent->m_ActiveInHierarchy : m_Scene != nullptr);
    // Stopping here also spares the subtree, since the children depend on this object only through
    // the unchanged value.
    if (should == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = should;
    if (should)
        ActivateComponents();
    else
        DeactivateComponents();
    // Indexed and re-measured on each pass, because a hook may add or remove children and
    // invalidate iterators.
    for (size_t i = 0; i < m_Children.size(); ++i) {
        GameObject* ch = m_Children[i].get();
        // A hook may have flipped this object again; children follow the current state.
        if (ch->IsAlive()) ch->RefreshActivation();
    }
}

// Each component gets Awake, once in its life, and then OnEnable before the next component is
// woken. A disabled component is still woken but gets no OnEnable.
void GameObject::ActivateComponents() {
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->IsAlive() || c->m_DestroyCalled) continue;
        if (!c->m_Awoken) {
            c->m_Awoken = true;
            c->Awake();
        }
        // Awake may have switched the object off or destroyed it. The nested call has then done
        // the deactivation, and going on would enable components of an inactive object.
        if (!m_ActiveInHierarchy || !IsAlive()) return;
        if (c->IsAlive() && c->m_Enabled && !c->m_EnabledCalled) {
            c->m_EnabledCalled = true;
            Runtime::RegisterEnabled(c);
            c->OnEnable();
        }
        if (!m_ActiveInHierarchy || !IsAlive()) return;
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        if (!c->IsAlive()) continue;
        // This flag records that OnEnable was called, so OnDisable is paired with it and a
        // component that was never enabled gets none.
        if (c->m_EnabledCalled) {
            c->m_EnabledCalled = false;
            Runtime::UnregisterEnabled(c);
            c->OnDisable();
        }
        // Reaches disabled components too, as long as they have been woken.
        if (c->IsAlive() && c->m_Awoken) c->OnDeactivated();
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->m_GameObject = this;
    m_Components.push_back(std::move(component));
    // On an inactive object the component is just stored; ActivateComponents wakes it later.
    if (m_ActiveInHierarchy) {
        c->m_Awoken = true;
        c->Awake();
        // If Awake switched the object off and on again, the nested activation has already enabled
        // this component, and the flag prevents a second OnEnable.
        if (c->IsAlive() && m_ActiveInHierarchy && c->m_Enabled && !c->m_EnabledCalled) {
            c->m_EnabledCalled = true;
            Runtime::RegisterEnabled(c);
            c->OnEnable();
        }
    }
    return c;
}

// Only the change from a plain transform to a RectTransform takes effect. In every other case the
// current transform is returned and the new one is discarded.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    bool wantRect = dynamic_cast<RectTransform*>(t.get()) != nullptr;
    bool haveRect = m_RectTransform != nullptr;
    if (wantRect == haveRect || !wantRect) return m_Transform;
    // Copy the values while the old transform is still in place and alive.
    static_cast<RectTransform*>(t.get())->CopyFrom(*m_Transform);
    t->m_GameObject = this;
    t->m_Awoken = true;
    auto old = std::move(m_Components[0]);
    old->MarkDead();
    Runtime::KeepUntilFrameEnd(std::move(old));
    m_Transform = t.get();
    m_RectTransform = static_cast<RectTransform*>(m_Transform);
    m_Components[0] = std::move(t);
    return m_Transform;
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(m_Components.begin(), m_Components.end(), [c](auto& p) { return p.get() == c; });
    // The list is searched before c is dereferenced, so a pointer this object does not own is
    // never read.
    if (it == m_Components.end() || !c->IsAlive()) return;
    if (c->m_EnabledCalled) {
        c->m_EnabledCalled = false;
        Runtime::UnregisterEnabled(c);
        c->OnDisable();
    }
    if (c->m_Awoken) c->OnDeactivated();
    // A component that was never woken gets no OnDestroy.
    if (c->m_Awoken && !c->m_DestroyCalled) {
        c->m_DestroyCalled = true;
        c->OnDestroy();
    }
    // Repeated in case one of the hooks above enabled the component again.
    Runtime::UnregisterEnabled(c);
    c->MarkDead();
    // The hooks may have changed the list; find it again.
    it = std::find_if(m_Components.begin(), m_Components.end(), [c](auto& p) { return p.get() == c; });
    if (it != m_Components.end()) {
        Runtime::KeepUntilFrameEnd(std::move(*it));
        m_Components.erase(it);
    }
}

// Works in three passes over the whole tree: disable, OnDestroy, mark dead. No object is marked
// dead by this call until the OnDestroy pass is over, so those hooks can still reach their
// neighbours. A second call on a dead object does nothing.
void GameObject::DestroyNow() {
    if (!IsAlive()) return;
    // A snapshot, because hooks may add, move or remove children during the passes.
    std::vector<GameObject*> tree;
    ForEachInTree([&](GameObject* g) { tree.push_back(g); });
    // Disable first, in hierarchy order, while everything is still in place.
    for (GameObject* g : tree) {
        if (!g->IsAlive() || !g->m_ActiveInHierarchy) continue;
        g->m_ActiveInHierarchy = false;
        g->DeactivateComponents();
    }
    for (GameObject* g : tree) {
        if (!g->IsAlive()) continue;
        for (size_t i = 0; i < g->m_Components.size(); ++i) {
            Component* c = g->m_Components[i].get();
            if (c->IsAlive() && c->m_Awoken && !c->m_DestroyCalled) {
                c->m_DestroyCalled = true;
                c->OnDestroy();
            }
        }
    }
    for (GameObject* g : tree) {
        if (!g->IsAlive()) continue;
        for (auto& c : g->m_Components) {
            Runtime::UnregisterEnabled(c.get());
            c->MarkDead();
        }
        g->MarkDead();
    }
    // Read before detaching, which clears m_Parent.
    GameObject* oldParent = m_Parent;
    if (auto owned = DetachFromOwner()) Runtime::KeepUntilFrameEnd(std::move(owned));
    if (oldParent && oldParent->IsAlive())
        for (auto& c : oldParent->m_Components)
            if (c->IsAlive()) c->OnTransformChildrenChanged();
}

// Hands ownership to the caller, or returns nullptr when neither a parent nor a scene owns this
// object. The active state is left as it was, so whoever attaches the object again must refresh
// it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::unique_ptr<GameObject> owned;
    if (m_Parent) {
        auto& sib = m_Parent->m_Children;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        if (it != sib.end()) {
            owned = std::move(*it);
            sib.erase(it);
        }
        m_Parent = nullptr;
    } else if (m_Scene) {
        owned = m_Scene->TakeRoot(this);
    }
    m_Scene = nullptr;
    return owned;
}

void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index) {
    m_Parent = parent;
    m_Scene = nullptr;
    auto& sib = parent->m_Children;
    // With three children, index 1 inserts before the second and 3 goes at the end; -1 or 4 also
    // appends.
    if (index < 0 || index > static_cast<int>(sib.size()))
        sib.push_back(std::move(self));
    else
        sib.insert(sib.begin() + index, std::move(self));
    RefreshActivation();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (!IsAlive()) return;
    if (parent && !parent->IsAlive()) parent = nullptr;
    // Already in place. An object with neither parent nor scene passes this test but stops below,
    // where no owner can release it.
    if (parent == m_Parent && (parent || m_Scene)) return;
    for (GameObject* p = parent; p; p = p->m_Parent)
        if (p == this) {
            Log::Error(Str("cannot parent ", m_Name, " under its own descendant"));
            return;
        }
    // World values depend on the old parents, so they are read before the detach, as is the scene.
    Vector3 pos = m_Transform->position();
    Quaternion rot = m_Transform->rotation();
    Vector3 scale = m_Transform->lossyScale();
    Scene* targetScene = parent ? nullptr : (scene() ? scene() : SceneManager::GetActiveScene());
    GameObject* oldParent = m_Parent;
    auto owned = DetachFromOwner();
    if (!owned) return;
    if (parent) {
        m_Parent = parent;
        parent->m_Children.push_back(std::move(owned));
    } else {
        targetScene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        m_Transform->SetRotation(rot);
        m_Transform->SetPosition(pos);
        // Local scale is world scale divided by the parent's: 6 under a parent of 2 becomes 3. A
        // zero parent scale cannot be divided by, so the world value is kept.
        Vector3 ps = parent ? parent->m_Transform->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_Transform->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    // Comes after the pose is set, so components woken by the move see the final transform.
    RefreshActivation();
    for (auto& c : m_Components)
        if (c->IsAlive()) c->OnTransformParentChanged();
    for (GameObject* p : {oldParent, parent})
        if (p && p->IsAlive())
            for (auto& c : p->m_Components)
                if (c->IsAlive()) c->OnTransformChildrenChanged();
}

int GameObject::siblingIndex() const {
    if (m_Parent) {
        auto& sib = m_Parent->m_Children;
        for (size_t i = 0; i < sib.size(); ++i)
            if (sib[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return m_Scene ? m_Scene->RootIndex(this) : -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (m_Parent) {
        auto& sib = m_Parent->m_Children;
        int cur = siblingIndex();
        if (cur < 0) return;
        // The index is the final position, counted after removal. In A B C D, moving A to 2 leaves
        // B C D and inserts before D, giving B C A D.
        index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
        if (index == cur) return;
        auto owned = std::move(sib[cur]);
        sib.erase(sib.begin() + cur);
        sib.insert(sib.begin() + index, std::move(owned));
        for (auto& c : m_Parent->m_Components)
            if (c->IsAlive()) c->OnTransformChildrenChanged();
    } else if (m_Scene) {
        m_Scene->MoveRoot(this, index);
    }
}

std::string GameObject::Path() const {
    std::string p = m_Name;
    for (const GameObject* g = m_Parent; g; g = g->m_Parent) p = g->m_Name + "/" + p;
    return p;
}

GameObject* GameObject::Find(const std::string& pathOrName) {
    // Leading slashes are dropped first, so "/Menu" is searched as a plain name at any depth, not
    // only among roots.
    std::string path = pathOrName;
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    if (path.empty()) return nullptr;
    auto scenes = SceneManager::AllScenes();
    auto slash = path.find('/');
    if (slash != std::string::npos) {
        std::string rootName = path.substr(0, slash), rest = path.substr(slash + 1);
        // For "Menu/Panel/Ok" each live root named "Menu" is asked for "Panel/Ok". Roots may share
        // a name, so a miss moves on to the next one.
        for (Scene* s : scenes)
            for (auto& r : s->roots())
                if (r->IsAlive() && r->m_Name == rootName)
                    if (Transform* t = r->m_Transform->Find(rest)) return t->gameObject();
        return nullptr;
    }
    for (Scene* s : scenes)
        for (auto& r : s->roots()) {
            if (!r->IsAlive()) continue;
            if (r->m_Name == path) return r.get();
            if (Transform* t = r->m_Transform->FindDeep(path)) return t->gameObject();
        }
    return nullptr;
}

}  // namespace Engine
