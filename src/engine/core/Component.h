#pragma once
// Components and their lifecycle. Order: Awake -> OnEnable -> Start (before the first Update) ->
// FixedUpdate / Update / LateUpdate each frame -> OnDisable -> OnDestroy. Awake runs once, when the
// object is first active in the hierarchy: inside AddComponent for an active object, at activation
// for an inactive one (templates instantiate inactive-built trees and wake them once complete, so
// Awake can find children by path).
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class FieldVisitor;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    std::string name() const override;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    // Behaviours can be switched off; a disabled component gets no updates (Transform ignores this).
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Plain-value fields, for templates and Instantiate.
    virtual void Reflect(FieldVisitor& visitor);
    // The registered type name (empty for unregistered types).
    std::string TypeName() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The owner's transform moved in the hierarchy (engine widgets use this).
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // Whether this type takes part in the per-frame update lists; engine widgets that never update
    // return false to keep the frame cheap.
    virtual bool WantsUpdates() const { return true; }
    // Called when the owner becomes inactive in the hierarchy (coroutines stop here).
    virtual void OnDeactivated() {}

  private:
    friend class GameObject;
    friend class Runtime;
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false;  // OnEnable ran and OnDisable has not
    bool m_DestroyCalled = false;
    int m_UpdateIndex = -1;  // slot in the runtime's update list
    int m_StartIndex = -1;   // slot in the pending-start list
};

}  // namespace Engine
