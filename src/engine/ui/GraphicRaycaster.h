#pragma once
// Raycasts the graphics of its canvas (and of nested canvases without a raycaster of their own), as
// drawn: a graphic is hit when the point is inside its rect (less its raycast padding), inside the
// masks and rect masks that clip it, accepted by the raycast filters above it, it is a raycast
// target and no canvas group above blocks raycasts. Hits come topmost first. Alpha does not matter:
// an invisible image still takes hits.
#include "engine/events/BaseRaycaster.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
  public:
    void Reflect(FieldVisitor& v) override;

    // Skip graphics turned away from the viewer (rotated half a turn about x or y); mirroring by a
    // negative scale does not turn a graphic away.
    bool ignoreReversedGraphics() const { return m_IgnoreReversed; }
    void SetIgnoreReversedGraphics(bool on) { m_IgnoreReversed = on; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override { return kScreenUIPriority; }
    bool hitsUI() const override { return true; }
    Canvas* canvas() const;

  private:
    bool m_IgnoreReversed = true;
};

}  // namespace Engine
