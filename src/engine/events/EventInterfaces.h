#pragma once
// Pointer event data and the handler interfaces components implement to receive input events.
// ExecuteEvents sends one event to one object (the first matching component on it), or up the
// hierarchy to the first object that handles it.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace Engine {

class EventSystem;
class Camera;

struct RaycastResult {
    // Held by reference: a result kept across frames (the pointer's current hit) tests empty once
    // its object is destroyed, instead of pointing at freed memory.
    Ref<GameObject> gameObject;
    float distance = 0;
    int depth = 0;  // graphic depth within its canvas
    int sortingLayer = 0;
    int sortingOrder = 0;  // of the canvas (or sprite renderer for world hits)
    Vector2 screenPosition;
    Vector3 worldPosition;
    int index = 0;  // position in the raycast result list
    bool isValid() const { return gameObject.alive(); }
};

class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* g) const;

  private:
    bool m_Used = false;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
  public:
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position, delta, pressPosition, scrollDelta;
    Vector3 worldPosition;
    int clickCount = 0;
    float clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     // the object that took the press (a click receiver)
    Ref<GameObject> rawPointerPress;  // the object under the pointer at press time
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerClick;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Camera* enterEventCamera = nullptr;
    Camera* pressEventCamera = nullptr;
    std::vector<Ref<GameObject>> hovered;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnSelect(BaseEventData& e) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
  public:
    virtual void OnCancel(BaseEventData& e) = 0;
};

namespace ExecuteEvents {

// True when some enabled component on `go` implements H.
template <class H>
bool CanHandle(GameObject* go) {
    if (!(go && go->IsAlive()) || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// Calls `fn` on every enabled H on `go`; true when at least one received it.
template <class H, class F>
bool Execute(GameObject* go, F&& fn) {
    if (!(go && go->IsAlive()) || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& t : targets)
        if (t) fn(*dynamic_cast<H*>(t.get()));
    return !targets.empty();
}

// The first object from `go` upwards that handles H, or nullptr.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

// Sends to the first handler from `go` upwards; returns the object that took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* h = GetEventHandler<H>(go);
    if (h) Execute<H>(h, std::forward<F>(fn));
    return h;
}

}  // namespace ExecuteEvents
}  // namespace Engine
