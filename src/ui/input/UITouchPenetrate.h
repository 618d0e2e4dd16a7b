#pragma once
// Passes a click its object received on to the UI objects underneath, so an overlay does not
// swallow clicks meant for what lies below it: to the first one only (PenetrateOneLayer), or to
// every one.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace DrelkGame {

class UITouchPenetrate : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
  public:
    bool PenetrateOneLayer = true;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // Re-sends the event to each object under its position but the one that took it, that object
    // alone (not its parents).
    template <class Handler, class F>
    void PassEvent(Engine::PointerEventData& data, F&& function);
};

}  // namespace DrelkGame
