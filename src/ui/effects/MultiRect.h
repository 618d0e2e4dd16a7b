#pragma once
// The shape of the guides' dim: a graphic made of holes (rectangles and circles, as fractions of
// the mask, y up) that lets a touch landing in a hole through to what lies beneath and catches
// every other touch. Laid over the whole screen as a stencil mask's graphic, with the inverted dim
// (RevertMask) inside it. The touch filter sees the hole lists at once; the drawing follows at
// the next rebuild (Refresh asks for one).
#include <vector>

#include "engine/ui/MaskableGraphic.h"

namespace DrelkGame {

class MultiRect : public Engine::MaskableGraphic, public Engine::ICanvasRaycastFilter {
  public:
    void AddRect(Engine::Rect rect);
    void AddCircle(Engine::Vector2 center, float radius);
    void Clear();
    void Refresh();
    // A world rectangle in the mask space of a mask over the view of "Main Camera"; a zero rect
    // (no hole) when there is no such camera.
    static Engine::Rect WorldSpaceRectToMaskRelateveSpace(Engine::Rect worldSpaceRect);  // design name

    bool IsRaycastLocationValid(Engine::Vector2 sp, Engine::Camera* eventCamera) const override;

    const std::vector<Engine::Rect>& rects() const { return m_RectList; }
    const std::vector<Engine::Vector3>& circles() const { return m_CircleList; }

  protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

  private:
    std::vector<Engine::Rect> m_RectList;
    std::vector<Engine::Vector3> m_CircleList;  // centre x, centre y, radius
};

}  // namespace DrelkGame
