#pragma once
// Conversions between screen pixels and rect transforms. Screen canvases (overlay and camera mode
// alike) are laid out in screen pixels: their world space is screen space, and a camera passed
// with them is ignored. World-space rects and world points go through the camera's projection
// (Canvas::SetCameraProjection); without a camera or a projection, world x and y are pixels.
#include "engine/core/RectTransform.h"

namespace Engine {

class Camera;

class RectTransformUtility {
  public:
    // The point of the rect's plane under the screen point, in the rect's local space (origin at the
    // pivot); false when the plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint, Camera* cam,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint, Camera* cam,
                                                   Vector3& worldPoint);
    // Whether the screen point lies inside the rect (less `padding`: left, bottom, right, top).
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint, Camera* cam = nullptr,
                                             Vector4 padding = {});
    static Vector2 WorldToScreenPoint(Camera* cam, Vector3 worldPoint);
    // Screen-aligned bounds of the rect in screen pixels.
    static Rect ScreenRect(RectTransform* rect, Camera* cam = nullptr);
    // The object's rect in screen pixels through its root canvas (a world canvas through its
    // camera); false without a rect transform, a canvas, or a world canvas's camera.
    static bool CanvasScreenRect(GameObject* go, Rect& out);
    // Bounds of every rect transform at and below `child`, in `root`'s local space (x, y: min).
    static Rect CalculateRelativeRectTransformBounds(Transform* root, Transform* child);
    static Rect CalculateRelativeRectTransformBounds(Transform* trans) {
        return CalculateRelativeRectTransformBounds(trans, trans);
    }
    // Rounds a point or a rect to whole screen pixels for a pixel-perfect canvas (else unchanged).
    static Vector2 PixelAdjustPoint(Vector2 point, Transform* elementTransform);
    static Rect PixelAdjustRect(RectTransform* rect);
};

}  // namespace Engine
