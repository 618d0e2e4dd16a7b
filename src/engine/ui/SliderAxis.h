#pragma once
// Small helpers shared by the slider and the scrollbar: anchors along one axis and the pointer in a
// rect's own space.
#include "engine/core/RectTransform.h"
#include "engine/events/EventInterfaces.h"

namespace Engine {

// Sets anchorMin/Max to (from, to) along `axis` and the full 0..1 across it.
void SetAnchorsAlong(RectTransform* rect, int axis, float from, float to);
// The pointer's position in `rect`, measured from the rect's lower-left corner.
bool PointerInRect(RectTransform* rect, const PointerEventData& e, Vector2& fromCorner);
// Whether the pointer is inside the rect; `fromCenter` gets its offset from the rect's centre.
bool PointerOverRect(RectTransform* rect, const PointerEventData& e, Vector2& fromCenter);
inline float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace Engine
