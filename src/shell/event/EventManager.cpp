/*
 * Keeps a list of registrations per event id and calls them from newest to oldest. The public add
 * and remove methods differ only in whether they pass an owning form, and share one implementation
 * and one matching rule. Registrations are shared objects: a running notify holds a copy of the
 * list but sees the same entries, so the removed flag reaches it. Entries with a dead target or
 * owner are cleared out during adds, removals and notifies.
 */
#include "shell/event/EventManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// A form that has already been destroyed asks as no form at all.
const Engine::Object* LiveOwner(const Engine::Object* uiGui) {
    return uiGui && uiGui->IsAlive() ? uiGui : nullptr;
}

std::string OwnerName(const Engine::Object* uiGui) {
    return uiGui ? uiGui->name() : std::string();
}

}  // namespace

void EventManager::AddEventListener(int eventId, const EventDelegate& eventFunc) {
    AddEventListenerImpl(eventId, eventFunc, nullptr);
}

void EventManager::RemoveEventListener(int eventId, const EventDelegate& eventFunc) {
    RemoveEventListenerImpl(eventId, eventFunc, nullptr);
}

void EventManager::AddUIEventListener(const Engine::Object* uiGui, int eventId,
                                      const EventDelegate& eventFunc) {
    AddEventListenerImpl(eventId, eventFunc, uiGui);
}

void EventManager::RemoveUIEventListener(const Engine::Object* uiGui, int eventId,
                                         const EventDelegate& eventFunc) {
    RemoveEventListenerImpl(eventId, eventFunc, uiGui);
}

bool EventManager::Matches(const EventEntity& entry, const EventDelegate& eventFunc,
                           const Engine::Object* uiGui) {
    if (!(entry.func == eventFunc)) return false;
    const Engine::Object* owner = LiveOwner(uiGui);
    // With a handler registered under form A, a request without a form matches, one from A matches
    // and one from form B does not. A form already destroyed counts as no form.
    return !owner || entry.uiGui == owner;
}

void EventManager::DropUnusable(EventEntityList& list) {
    std::erase_if(list, [](const std::shared_ptr<EventEntity>& e) {
        if (e && e->Usable()) return false;
        // Erasing only changes this list; the flag tells a notify that still holds the entry in
        // its copy.
        if (e) e->removed = true;
        return true;
    });
}

void EventManager::AddEventListenerImpl(int eventId, const EventDelegate& eventFunc,
                                        const Engine::Object* uiGui) {
    if (!eventFunc) {
        Log::Error(Str("EventManager: empty handler refused, eventId=", eventId));
        return;
    }
    // Creates an empty list at the first add for an id. The id then stays in the map even when its
    // list becomes empty.
    EventEntityList& list = eventHash[eventId];
    // Dead registrations go first: their target's address may be reused by a new, equal handler.
    DropUnusable(list);
    // Order matters for one handler: added plain and then under form A, both are kept; added under
    // A first, the plain one is refused as a duplicate.
    if (IsHasEventDelegate(&list, eventFunc, uiGui)) {
        Log::Error(Str("重复添加事件监听,eventId=", eventId, ",eventFunc = ", eventFunc.ToString(),
                       ",uiGui = ", OwnerName(LiveOwner(uiGui))));
        return;
    }
    list.push_back(std::make_shared<EventEntity>(eventFunc, LiveOwner(uiGui)));
}

void EventManager::RemoveEventListenerImpl(int eventId, const EventDelegate& eventFunc,
                                           const Engine::Object* uiGui) {
    auto it = eventHash.find(eventId);
    // An id that was never added returns silently, while a known id without a match logs an error.
    if (it == eventHash.end()) return;
    RemoveEventDelegate(eventId, &it->second, eventFunc, uiGui);
}

bool EventManager::IsHasEventDelegate(const EventEntityList* eventlist, const EventDelegate& eventFunc,
                                      const Engine::Object* uiGui) const {
    if (!eventlist) return false;
    for (const auto& e : *eventlist)
        if (e && e->Usable() && Matches(*e, eventFunc, uiGui)) return true;
    return false;
}

bool EventManager::RemoveEventDelegate(int eventId, EventEntityList* eventlist,
                                       const EventDelegate& eventFunc, const Engine::Object* uiGui) {
    if (!eventlist) return false;
    DropUnusable(*eventlist);
    // Runs from the last index down to 0, so the newest match goes first; an empty list skips the
    // body.
    for (size_t i = eventlist->size(); i-- > 0;) {
        const auto& e = (*eventlist)[i];
        if (Matches(*e, eventFunc, uiGui)) {
            // Set before the erase, because e refers to the list slot that the erase removes.
            e->removed = true;
            eventlist->erase(eventlist->begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    Log::Error(Str("－－－－－－－》要删除的事件监听不存在eventId= ", eventId, " "));
    return false;
}

void EventManager::NotifyEvent(int eventId, const EventArgs& args) {
    auto it = eventHash.find(eventId);
    if (it == eventHash.end()) return;
    // Handlers may add or remove registrations (of this id too) while we walk, so walk a copy and
    // skip what was removed in the meantime.
    const EventEntityList snapshot = it->second;
    bool sawUnusable = false;
    // Registrations added as a, b, c are called as c, b, a.
    for (size_t p = snapshot.size(); p-- > 0;) {
        const auto& e = snapshot[p];
        // The flag is read just before each call, so if c removes a, a is skipped although the
        // copy still holds it.
        if (!e || e->removed || !e->func) continue;
        if (!e->Usable()) {
            sawUnusable = true;
            continue;
        }
        // An exception from here also skips the clean-up below; dead entries then wait for a later
        // add, removal or notify of this id.
        e->func(args);
    }
    if (sawUnusable) {
        // Looked up again: a handler may have added the first list of another id, which can
        // rehash the map.
        auto again = eventHash.find(eventId);
        if (again != eventHash.end()) DropUnusable(again->second);
    }
}

int EventManager::RemoveAllUIEventListeners(const Engine::Object* uiGui) {
    // Plain registrations have a null owner, so a null form would match and remove all of them.
    if (!uiGui) return 0;
    int removed = 0;
    for (auto& [id, list] : eventHash) {
        std::erase_if(list, [&](const std::shared_ptr<EventEntity>& e) {
            if (!e || e->uiGui != uiGui) return false;
            e->removed = true;
            ++removed;
            return true;
        });
    }
    return removed;
}

const EventEntityList* EventManager::GetEventList(int eventId) const {
    auto it = eventHash.find(eventId);
    // Points at the live list, not a copy, so later adds and removals show through it.
    return it == eventHash.end() ? nullptr : &it->second;
}

int EventManager::ListenerCount(int eventId) const {
    const EventEntityList* list = GetEventList(eventId);
    if (!list) return 0;
    // Can be less than the list's size, since dead entries stay until the next clean-up.
    return static_cast<int>(
        std::count_if(list->begin(), list->end(), [](const auto& e) { return e && e->Usable(); }));
}

}  // namespace DrelkGame
