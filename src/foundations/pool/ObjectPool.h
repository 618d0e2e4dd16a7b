#pragma once
// Objects of one type kept for reuse: Get hands out the most recently released idle object, or a
// new one. Objects travel as shared pointers, so the pool can tell the same object by address and a
// caller's object outlives the pool if it must. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/base/Log.h"

namespace DrelkGame {

template <class T>
class ObjectPool {
  public:
    using Callback = std::function<void(T&)>;

    explicit ObjectPool(Callback actionOnGet = nullptr, Callback actionOnRelease = nullptr)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (!m_Stack.empty()) {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
            m_Idle.erase(element.get());
        } else {
            element = std::make_shared<T>();
            ++m_CreatedCount;
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    // An object that is already idle is reported and not stored again: storing it twice would hand
    // it to two callers later. Objects from elsewhere are taken like any other.
    void Release(std::shared_ptr<T> element) {
        if (!element) {
            Framework::Log::Error("ObjectPool: an empty object cannot be released to the pool.");
            return;
        }
        if (m_Idle.count(element.get())) {
            Framework::Log::Error(
                "Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Idle.insert(element.get());
        m_Stack.push_back(std::move(element));
    }

    int32_t CreatedCount() const { return m_CreatedCount; }
    int32_t ActiveCount() const { return m_CreatedCount - IdleCount(); }
    int32_t IdleCount() const { return static_cast<int32_t>(m_Stack.size()); }

  private:
    std::vector<std::shared_ptr<T>> m_Stack;  // top at the back
    std::unordered_set<const T*> m_Idle;      // the same objects, for the repeat check
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    int32_t m_CreatedCount = 0;
};

}  // namespace DrelkGame
