#pragma once
// Lets pointer events reach world objects with 2D colliders: put it on a camera's object (it uses
// that camera, else the main camera). A pointer inside the camera's viewport hits every collider
// under it on a layer in both the camera's culling mask and `eventMask`, reported with the draw
// rank of the object's renderers, so the event system orders them as they are drawn. Screen UI
// still comes first.
#include "engine/events/BaseRaycaster.h"

namespace Engine {

class Physics2DRaycaster : public BaseRaycaster {
  public:
    void Reflect(FieldVisitor& v) override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;

    int eventMask() const { return m_EventMask; }
    void SetEventMask(int mask) { m_EventMask = mask; }

  private:
    int m_EventMask = -1;
};

}  // namespace Engine
