#pragma once
// Something the event system can raycast pointers against: the UI canvases (GraphicRaycaster), a
// camera's 2D colliders. Enabled raycasters register themselves; the event system asks them all
// and sorts the hits (EventSystem.h gives the order).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace Engine {

class BaseRaycaster : public MonoBehaviour {
  public:
    // Hits of raycasters with a higher priority come before any hit of a lower one: the UI on the
    // screen (kScreenUIPriority) is drawn over the world, so it is hit first whatever the sorting.
    static constexpr int kScreenUIPriority = 1000;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // Appends the hits at `eventData.position`, topmost first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual Camera* eventCamera() const { return nullptr; }
    virtual int sortOrderPriority() const { return 0; }
    // True when the hits are UI (IsPointerOverGameObject counts only these).
    virtual bool hitsUI() const { return false; }
};

class RaycasterManager {
  public:
    // Enabled raycasters in the order they were enabled.
    static const std::vector<BaseRaycaster*>& raycasters();
    static void Add(BaseRaycaster* r);
    static void Remove(BaseRaycaster* r);
};

}  // namespace Engine
