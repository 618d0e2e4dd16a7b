#pragma once
// The game's integer-keyed event bus. Any code adds a handler for an event id (Constant::Event)
// and removes it again; a handler may be owned by a UI form, so the form can drop its handlers
// when it closes. NotifyEvent calls the handlers of an id at once, newest registration first.
//
// A notify walks the registrations as they stood when it began: one added during the walk is first
// called by the next notify, and one removed during the walk is not called after its removal.
// Registrations whose handler target or owning form has been destroyed are never called and are
// dropped, so they neither dangle nor block a later equal handler as a duplicate.
//
// Main thread only. A handler's failure (exception) ends the notify and reaches its caller.
#include <unordered_map>

#include "engine/core/Object.h"
#include "foundations/singleton/Singleton.h"
#include "shell/event/EventDelegate.h"
#include "shell/event/EventEntity.h"

namespace DrelkGame {

class EventManager : public Singleton<EventManager> {
  public:
    EventManager() = default;

    void AddEventListener(int eventId, const EventDelegate& eventFunc);
    void RemoveEventListener(int eventId, const EventDelegate& eventFunc);
    void AddUIEventListener(const Engine::Object* uiGui, int eventId, const EventDelegate& eventFunc);
    void RemoveUIEventListener(const Engine::Object* uiGui, int eventId, const EventDelegate& eventFunc);

    // Adds the registration unless a matching one exists (then an error log). A plain request
    // (no form) matches an equal handler under any form; a form's request only under that form.
    void AddEventListenerImpl(int eventId, const EventDelegate& eventFunc, const Engine::Object* uiGui);
    // Removes the most recently added matching registration; an error log when none matches.
    void RemoveEventListenerImpl(int eventId, const EventDelegate& eventFunc, const Engine::Object* uiGui);

    void NotifyEvent(int eventId, const EventArgs& args = {});

    bool IsHasEventDelegate(const EventEntityList* eventlist, const EventDelegate& eventFunc,
                            const Engine::Object* uiGui) const;
    // True when a matching registration was removed.
    bool RemoveEventDelegate(int eventId, EventEntityList* eventlist, const EventDelegate& eventFunc,
                             const Engine::Object* uiGui);

    // Removes every registration owned by the form, for every id, without logs. Forms call it
    // as a last resort when they go without their own per-key clean-up.
    int RemoveAllUIEventListeners(const Engine::Object* uiGui);

    // The registrations of an id (none before the first add for it).
    const EventEntityList* GetEventList(int eventId) const;
    // Live registrations of an id.
    int ListenerCount(int eventId) const;

  private:
    static bool Matches(const EventEntity& entry, const EventDelegate& eventFunc,
                        const Engine::Object* uiGui);
    static void DropUnusable(EventEntityList& list);

    std::unordered_map<int, EventEntityList> eventHash;  // design name
};

}  // namespace DrelkGame
