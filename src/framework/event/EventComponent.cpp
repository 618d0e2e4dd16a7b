/*
 * Keeps handlers in lists by notice id and delivers notices to them, directly or through a queue.
 * Fire only appends under the mutex; Update later takes the whole queue and passes each notice to
 * FireNow, which picks the list by the notice's own id. Tokens come from one counter shared by all
 * ids, but are looked up only in the list of the id given.
 */
#include "framework/event/EventComponent.h"

#include <exception>
#include <typeinfo>

#include "engine/log/Log.h"
#include "framework/core/TypeName.h"

namespace Framework {

EventComponent::Token EventComponent::Subscribe(int id, Handler handler) {
    if (!handler) {
        Engine::Log::Error(Engine::Str("event ", id, ": an empty handler cannot subscribe"));
        return 0;
    }
    Token token = ++m_NextToken;
    // Held by shared_ptr so that the snapshot in FireNow keeps the callable alive while it runs,
    // even if it unsubscribes itself.
    m_Handlers[id].push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
}

bool EventComponent::Unsubscribe(int id, Token token) {
    auto it = m_Handlers.find(id);
    if (it != m_Handlers.end()) {
        auto& list = it->second;
        for (auto e = list.begin(); e != list.end(); ++e)
            if (e->token == token) {
                list.erase(e);
                return true;
            }
    }
    Engine::Log::Warning(Engine::Str("event ", id, ": no subscription ", token, " to remove"));
    return false;
}

bool EventComponent::Subscribed(int id, Token token) const {
    auto it = m_Handlers.find(id);
    if (it == m_Handlers.end()) return false;
    for (auto& e : it->second)
        if (e.token == token) return true;
    return false;
}

bool EventComponent::Check(int id, Token token) const {
    return Subscribed(id, token);
}

int EventComponent::Count(int id) const {
    auto it = m_Handlers.find(id);
    return it == m_Handlers.end() ? 0 : static_cast<int>(it->second.size());
}

int EventComponent::QueuedCount() const {
    std::lock_guard lock(m_QueueMutex);
    return static_cast<int>(m_Queue.size());
}

void EventComponent::Fire(const void* sender, std::unique_ptr<GameEventArgs> e) {
    if (!e) return;
    std::lock_guard lock(m_QueueMutex);
    m_Queue.push_back({sender, std::move(e)});
}

void EventComponent::FireNow(const void* sender, const GameEventArgs& e) {
    auto it = m_Handlers.find(e.Id());
    if (it == m_Handlers.end() || it->second.empty()) return;
    // A snapshot, so handlers can change the subscriptions; each is checked before it runs.
    std::vector<Entry> snapshot = it->second;
    for (auto& entry : snapshot) {
        // Looks in m_Handlers afresh, since an earlier handler may have changed it. With tokens 1,
        // 2 and 3, if 1 removes 2 and adds 4, this pass runs 1 and 3 only.
        if (!Subscribed(e.Id(), entry.token)) continue;
        try {
            (*entry.handler)(sender, e);
        } catch (const std::exception& ex) {
            Engine::Log::Error(Engine::Str("handler of ", ShortTypeName(typeid(e)), " failed: ", ex.what()));
        }
    }
}

void EventComponent::Update() {
    {
        // The lock ends before any handler runs: a handler may call Fire, which takes this same
        // non-recursive mutex and would deadlock.
        std::lock_guard lock(m_QueueMutex);
        if (m_Queue.empty()) return;
        m_Dispatching.swap(m_Queue);
    }
    // Notices fired by these handlers wait for the next dispatch.
    for (auto& q : m_Dispatching) FireNow(q.sender, *q.args);
    m_Dispatching.clear();
}

// Notices still in m_Queue are dropped undelivered. m_NextToken is not reset, so old tokens are
// not issued again.
void EventComponent::OnDestroy() {
    m_Handlers.clear();
    {
        std::lock_guard lock(m_QueueMutex);
        m_Queue.clear();
    }
    FrameworkComponent::OnDestroy();
}

}  // namespace Framework
