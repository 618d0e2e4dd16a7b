/*
 * Turns the separate handler calls into one lookup by kind: each On method passes its event with
 * the matching EventTriggerType to Execute, which runs the stored callbacks. Callbacks get the
 * event as BaseEventData, whatever its real type. Entries come from AddListener or from direct
 * changes to the list triggers() returns.
 */
#pragma once
// Callbacks per event kind, added in code: the quick way to make a plain object react. Like any
// handler it takes its events from the objects above it: an EventTrigger on a child of a scroll
// view receives the drag and the scroll view does not.
#include <functional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace Engine {

// Entries are matched by comparing these values for equality; each value has one On method in
// EventTrigger that passes it on.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel
};

// ExecuteEvents finds handlers by dynamic_cast, so an enabled trigger counts as a handler of all
// these kinds even with no entries. With only a PointerClick entry on a scroll view's child, the
// search for a drag handler still stops at the child.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  public:
    struct Entry {
        // An Entry pushed without setting this listens for clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Action<BaseEventData&> callback;
    };

    bool WantsUpdates() const override { return false; }

    // The live list, not a copy: two entries may share a kind, and both then run, in list order.
    // Adding an entry can invalidate references into it.
    std::vector<Entry>& triggers() { return m_Entries; }
    // Adds a callback for the kind (to its entry, made when missing).
    Action<BaseEventData&>::Handle AddListener(EventTriggerType type, std::function<void(BaseEventData&)> fn);

    // The pointer methods pass a PointerEventData, so a callback can dynamic_cast to it for the
    // position or button.
    void OnPointerEnter(PointerEventData& e) override { Execute(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Execute(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Execute(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Execute(EventTriggerType::Scroll, e); }
    // SendSelectionEvents passes a plain BaseEventData for this, submit and cancel, so a cast to
    // PointerEventData gives null there.
    void OnUpdateSelected(BaseEventData& e) override { Execute(EventTriggerType::UpdateSelected, e); }
    void OnSelect(BaseEventData& e) override { Execute(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Execute(EventTriggerType::Deselect, e); }
    void OnSubmit(BaseEventData& e) override { Execute(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Execute(EventTriggerType::Cancel, e); }

  protected:
    void Execute(EventTriggerType type, BaseEventData& e);

  private:
    std::vector<Entry> m_Entries;
};

}  // namespace Engine
