#pragma once
// Shrinks its object to `minScaler` of its starting scale while pressed (any pointer button).
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

class UIButtonScale : public Engine::MonoBehaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler {
  public:
    float minScaler = 0.9f;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

  private:
    Engine::Vector3 initScale{1, 1, 1};  // design name
};

}  // namespace DrelkGame
