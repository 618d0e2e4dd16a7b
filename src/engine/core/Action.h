/*
 * Keeps handlers in a plain list under rising ids, looked up linearly and without locking, so
 * calls from several threads need a lock outside.
 */
#pragma once
// Ordered multicast callback: handlers run in the order added; add returns a handle for removal.
// Invoking walks a snapshot, so handlers may add or remove others safely.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Action {
  public:
    using Handler = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Add(Handler h) {
        if (!h) return 0;
        // Ids start at 1, which leaves 0 to mean that nothing was added.
        Handle id = ++m_Next;
        m_Handlers.push_back({id, std::make_shared<Handler>(std::move(h))});
        return id;
    }
    Handle operator+=(Handler h) { return Add(std::move(h)); }
    bool Remove(Handle id) {
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it)
            if (it->first == id) {
                m_Handlers.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { m_Handlers.clear(); }
    size_t size() const { return m_Handlers.size(); }
    bool empty() const { return m_Handlers.empty(); }
    explicit operator bool() const { return !m_Handlers.empty(); }

    void Invoke(Args... args) const {
        // The copy shares the function objects, so a handler that removes itself stays alive until
        // it returns.
        auto snapshot = m_Handlers;
        // A handler removed by an earlier one in this round is skipped; one added during the round
        // first runs on the next Invoke.
        for (auto& [id, h] : snapshot)
            if (Contains(id)) (*h)(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  private:
    bool Contains(Handle id) const {
        for (auto& p : m_Handlers)
            if (p.first == id) return true;
        return false;
    }
    std::vector<std::pair<Handle, std::shared_ptr<Handler>>> m_Handlers;
    // Not reset by Clear, so an old handle cannot match a later handler.
    Handle m_Next = 0;
};

}  // namespace Engine
