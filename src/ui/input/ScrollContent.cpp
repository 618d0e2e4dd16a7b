/*
 * Remembers the last clear direction on each axis during a drag and hands both to endDragAction;
 * OnBeginDrag resets them so nothing carries over from the drag before.
 */
#include "ui/input/ScrollContent.h"

#include "engine/log/Log.h"

namespace DrelkGame {

void ScrollContent::OnBeginDrag(Engine::PointerEventData&) {
    verticalDirection = horizontalDirection = DragDirection::None;
    if (beginDragAction) beginDragAction();
}

void ScrollContent::OnDrag(Engine::PointerEventData& e) {
    Engine::Log::Debug("delta = (" + std::to_string(e.delta.x) + ", " + std::to_string(e.delta.y) + ")");
    // A finger going up the screen pulls the list down.
    if (e.delta.y >= DRAG_DELTA_THRESHOLD) verticalDirection = DragDirection::Down;
    // The latest large movement wins: vertical deltas 8, 3, -6 give Down, Down, Up, and Up is
    // reported.
    if (e.delta.y <= -DRAG_DELTA_THRESHOLD) verticalDirection = DragDirection::Up;
    if (e.delta.x >= DRAG_DELTA_THRESHOLD) horizontalDirection = DragDirection::Right;
    if (e.delta.x <= -DRAG_DELTA_THRESHOLD) horizontalDirection = DragDirection::Left;
}

void ScrollContent::OnEndDrag(Engine::PointerEventData&) {
    if (endDragAction) endDragAction(verticalDirection, horizontalDirection);
}

}  // namespace DrelkGame
