/*
 * Callbacks are kept in entries by event kind; AddListener extends the first entry of the kind,
 * while Execute runs every matching one.
 */
#include "engine/events/EventTrigger.h"

namespace Engine {

Action<BaseEventData&>::Handle EventTrigger::AddListener(EventTriggerType type,
                                                         std::function<void(BaseEventData&)> fn) {
    for (auto& e : m_Entries)
        if (e.eventID == type) return e.callback.Add(std::move(fn));
    m_Entries.push_back({type, {}});
    return m_Entries.back().callback.Add(std::move(fn));
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& e) {
    // Index loop: a callback may add entries.
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].eventID == type) {
            // Invoked from a copy, since an added entry can reallocate m_Entries under the running
            // callback.
            Action<BaseEventData&> callback = m_Entries[i].callback;
            callback.Invoke(e);
        }
}

}  // namespace Engine
