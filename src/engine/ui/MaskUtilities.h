#pragma once
// Lookups that masking needs: how many stencil masks enclose an object and where masking stops.
#include "engine/core/Transform.h"

namespace Engine {

class Canvas;
class RectMask2D;

class MaskUtilities {
  public:
    // The nearest canvas at or above `t` that overrides sorting, else the root canvas: masks do not
    // reach across it.
    static Transform* FindRootSortOverrideCanvas(Transform* t);
    // Enabled masks (with an enabled graphic) on the parents of `t`, up to and including
    // `stopAfter`; the object's own mask is not counted.
    static int GetStencilDepth(Transform* t, Transform* stopAfter);
    // The nearest enabled RectMask2D at or above `t`, not past an override-sorting canvas.
    static RectMask2D* GetRectMaskForClippable(Transform* t);
};

}  // namespace Engine
