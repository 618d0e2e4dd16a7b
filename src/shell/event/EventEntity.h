#pragma once
// One registration of the event manager: a handler and the form that owns it (none for a plain
// registration). The owner is held by identity with a liveness watch, so the manager needs
// nothing of the form classes.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class EventEntity {
  public:
    EventEntity(EventDelegate func, const Engine::Object* uiGui)
        : func(std::move(func)), uiGui(uiGui), m_OwnerLife(uiGui ? uiGui->lifeToken() : nullptr) {}

    EventDelegate func;
    const Engine::Object* uiGui = nullptr;

    // False once the owning form has been destroyed (a plain registration has no owner to lose).
    bool OwnerAlive() const { return !m_OwnerLife || m_OwnerLife->alive; }
    // A registration whose handler target or owning form is gone can never be called again.
    bool Usable() const { return func && func.TargetAlive() && OwnerAlive(); }

    // Set when the registration leaves its list, so a notify already under way skips it.
    bool removed = false;

  private:
    std::shared_ptr<Engine::LifeToken> m_OwnerLife;
};

using EventEntityList = std::vector<std::shared_ptr<EventEntity>>;

}  // namespace DrelkGame
