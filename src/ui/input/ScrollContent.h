#pragma once
// Reports the directions of a drag over its object when the drag ends (vertical, then
// horizontal). Movements under 5 px an event leave the last direction as it was.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace DrelkGame {

class ScrollContent : public Engine::MonoBehaviour,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
  public:
    enum class DragDirection : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
    static constexpr float DRAG_DELTA_THRESHOLD = 5.0f;  // design name

    std::function<void()> beginDragAction;                                                // design name
    std::function<void(DragDirection vertical, DragDirection horizontal)> endDragAction;  // design name

    bool WantsUpdates() const override { return false; }
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

    DragDirection verticalDirection = DragDirection::None;    // design name
    DragDirection horizontalDirection = DragDirection::None;  // design name
};

}  // namespace DrelkGame
