#pragma once
// Scene objects: a name, an active flag, a transform, components and children in order.
// Ownership: a scene owns its root objects, an object owns its children and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Scene;
class Transform;
class RectTransform;

class GameObject final : public Object {
  public:
    // A new active object at the root of the active scene, or under `parent`.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(const std::string& name = "GameObject", Transform* parent = nullptr);
    // An object that belongs to no scene yet (templates build trees this way); inactive in the
    // hierarchy until attached.
    static std::unique_ptr<GameObject> CreateDetached(const std::string& name, bool rect);

    ~GameObject() override;

    std::string name() const override { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string t) { m_Tag = std::move(t); }
    bool CompareTag(const std::string& t) const { return m_Tag == t; }
    int layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return m_Transform; }
    RectTransform* rectTransform() const;
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_base_of_v<Transform, T>) {
            return static_cast<T*>(ReplaceTransform(std::make_unique<T>(std::forward<Args>(args)...)));
        } else {
            return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
        }
    }
    // Adds an already constructed component (the registry makes them by type name).
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : m_Children)
            if (ch->IsAlive())
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->m_Parent)
            if (includeInactive || g->m_ActiveInHierarchy)
                if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    // Hierarchy (the Transform exposes the same through its own API).
    GameObject* parent() const { return m_Parent; }
    size_t childCount() const { return m_Children.size(); }
    GameObject* child(size_t i) const { return i < m_Children.size() ? m_Children[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_Children; }
    // Moves this object under `parent` (nullptr: to the root of its scene, or of the active scene).
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // "a/b/c" from the scene root.
    std::string Path() const;

    // By "/"-joined path from a scene root when the text has a "/", else the first object of that
    // name depth-first through every loaded scene; inactive objects included.
    static GameObject* Find(const std::string& pathOrName);
    // Every live object depth-first below (and including) this one.
    template <class F>
    void ForEachInTree(F&& f, bool includeInactive = true) {
        if (!IsAlive() || (!includeInactive && !m_ActiveInHierarchy)) return;
        f(this);
        for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->ForEachInTree(f, includeInactive);
    }

    // Internal: the runtime and scenes move objects between owners with these.
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index = -1);
    void SetSceneRoot(Scene* scene) { m_Scene = scene; }
    // Recomputes active-in-hierarchy below this object and runs the hooks that follow from it.
    void RefreshActivation();
    // Destroy support.
    void DestroyNow();
    bool destroyPending() const { return m_DestroyPending; }
    void SetDestroyPending() { m_DestroyPending = true; }
    void RemoveComponent(Component* c);

  private:
    GameObject(std::string name, bool rect);
    Transform* ReplaceTransform(std::unique_ptr<Transform> t);
    void ActivateComponents();
    void DeactivateComponents();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) return;
        for (auto& c : m_Components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : m_Children)
            if (ch->IsAlive()) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_DestroyPending = false;
    Transform* m_Transform = nullptr;
    RectTransform* m_RectTransform = nullptr;  // m_Transform when it is one: asked for on every UI step
    GameObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<GameObject>> m_Children;
};

template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool inc) const {
    return m_GameObject->GetComponentInChildren<T>(inc);
}
template <class T>
T* Component::GetComponentInParent(bool inc) const {
    return m_GameObject->GetComponentInParent<T>(inc);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_GameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return m_GameObject->GetComponentsInChildren<T>(inc);
}

}  // namespace Engine
