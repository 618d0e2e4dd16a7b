#pragma once
// A selectable that raises onClick when clicked (pressed and released on it, as the event system
// decides) or submitted, while interactable.
#include "engine/core/Action.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    Action<>& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    // What a click does: raises onClick when active and interactable.
    void Press();

  private:
    Action<> m_OnClick;
};

}  // namespace Engine
