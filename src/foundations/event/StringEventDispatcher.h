#pragma once
// Event names (texts, compared exactly) mapped to ordered lists of handlers. A dispatch calls a
// snapshot of the id's handlers, first added first, so handlers may add, remove or dispatch freely:
// changes apply from the next dispatch on. A handler's failure (exception) reaches the caller and
// ends that dispatch; the map is unchanged by it. Main thread only.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundations/event/BusEventArgs.h"
#include "foundations/event/BusEventHandler.h"

namespace DrelkGame {

template <class TSender = BusEventSender>
class StringEventDispatcher {
  public:
    using Handler = BusEventHandler<TSender>;

    StringEventDispatcher() = default;
    ~StringEventDispatcher() { Dispose(); }
    StringEventDispatcher(const StringEventDispatcher&) = delete;
    StringEventDispatcher& operator=(const StringEventDispatcher&) = delete;

    // Appends the handler, even when an equal one is already listed (it then runs twice). An empty
    // handler is ignored: there would be nothing to call.
    void AddListener(const std::string& eventID, const Handler& func) {
        if (!func) return;
        m_Handlers[eventID].push_back(std::make_shared<const Handler>(func));
    }

    // Removes the most recently added handler equal to `func`; an id left without handlers goes.
    void RemoveListener(const std::string& eventID, const Handler& func) {
        auto it = m_Handlers.find(eventID);
        if (it == m_Handlers.end()) return;
        auto& list = it->second;
        for (size_t i = list.size(); i-- > 0;)
            if (*list[i] == func) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        if (list.empty()) m_Handlers.erase(it);
    }

    // Handlers whose engine-object target has been destroyed are skipped and dropped from the list.
    void Dispatch(const std::string& eventID, const TSender& dispatcher, BusEventArgs* targetEvent) {
        auto it = m_Handlers.find(eventID);
        if (it == m_Handlers.end()) return;
        const std::vector<Entry> snapshot = it->second;
        bool sawDead = false;
        for (const Entry& h : snapshot) {
            if (!h->TargetAlive()) {
                sawDead = true;
                continue;
            }
            (*h)(dispatcher, targetEvent);
        }
        if (sawDead) DropDead(eventID);
    }
    void Dispatch(const std::string& eventID) { Dispatch(eventID, TSender{}, nullptr); }

    // Removes every id and handler; the dispatcher stays usable.
    void Dispose() { m_Handlers.clear(); }

    // Read-only views for diagnostics and tests.
    bool HasEvent(const std::string& eventID) const { return m_Handlers.count(eventID) != 0; }
    size_t HandlerCount(const std::string& eventID) const {
        auto it = m_Handlers.find(eventID);
        return it == m_Handlers.end() ? 0 : it->second.size();
    }

  private:
    using Entry = std::shared_ptr<const Handler>;

    void DropDead(const std::string& eventID) {
        auto it = m_Handlers.find(eventID);
        if (it == m_Handlers.end()) return;
        auto& list = it->second;
        std::erase_if(list, [](const Entry& h) { return !h->TargetAlive(); });
        if (list.empty()) m_Handlers.erase(it);
    }

    std::unordered_map<std::string, std::vector<Entry>> m_Handlers;
};

}  // namespace DrelkGame
