/*
 * Converts between fractions or screen points and a rect's own space, one axis at a time where
 * anchors are concerned. The pointer functions write their output only on success, so a caller's
 * earlier value survives a false return.
 */
#include "engine/ui/SliderAxis.h"

#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void SetAnchorsAlong(RectTransform* rect, int axis, float from, float to) {
    if (!rect) return;
    Vector2 mn = axis == 0 ? Vector2(from, 0) : Vector2(0, from);
    Vector2 mx = axis == 0 ? Vector2(to, 1) : Vector2(1, to);
    rect->SetAnchorMin(mn);
    rect->SetAnchorMax(mx);
}

bool PointerInRect(RectTransform* rect, const PointerEventData& e, Vector2& fromCorner) {
    if (!rect) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, e.pressEventCamera,
                                                                  local))
        return false;
    // Local x of -40 in a rect that starts at -100 gives 60. The result may lie outside the rect,
    // which lets a drag go on past the end of the bar; the caller clamps it.
    fromCorner = local - rect->rect().position();
    return true;
}

bool PointerOverRect(RectTransform* rect, const PointerEventData& e, Vector2& fromCenter) {
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, e.position, e.enterEventCamera))
        return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, e.pressEventCamera,
                                                                  local))
        return false;
    fromCenter = local - rect->rect().center();
    return true;
}

}  // namespace Engine
