#pragma once
// The waiting and running tasks of a component that runs a few at a time (downloads, web
// requests). Tasks carry `serialId` and `order` (the order they were added in); the waiting ones
// start by priority, higher first, then in the order they were added.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Framework {

template <class Task>
class TaskQueue {
  public:
    using Ptr = std::shared_ptr<Task>;

    void Add(Ptr task) { m_Waiting.push_back(std::move(task)); }
    bool Has(int serialId) const { return Find(m_Waiting, serialId) || Find(m_Running, serialId); }

    // Takes a task out by serial id; `wasRunning` tells which list held it. Null when unknown.
    Ptr Remove(int serialId, bool& wasRunning) {
        for (auto* list : {&m_Waiting, &m_Running}) {
            auto it = std::find_if(list->begin(), list->end(),
                                   [&](const Ptr& t) { return t->serialId == serialId; });
            if (it == list->end()) continue;
            Ptr task = *it;
            list->erase(it);
            wasRunning = list == &m_Running;
            return task;
        }
        return nullptr;
    }
    // Drops every waiting task and hands back the running ones (to be stopped).
    std::vector<Ptr> TakeAll() {
        m_Waiting.clear();
        return std::exchange(m_Running, {});
    }
    // A running task that ended; false when it was no longer running (removed meanwhile).
    bool Finished(const Ptr& task) {
        auto it = std::find(m_Running.begin(), m_Running.end(), task);
        if (it == m_Running.end()) return false;
        m_Running.erase(it);
        return true;
    }

    // Moves waiting tasks to running while fewer than `agents` run, calling `start` on each after
    // it is counted as running (so a start that fails at once can finish it).
    template <class Priority, class Start>
    void StartDue(int agents, Priority&& priority, Start&& start) {
        if (m_Waiting.empty() || int(m_Running.size()) >= agents) return;
        std::stable_sort(m_Waiting.begin(), m_Waiting.end(), [&](const Ptr& a, const Ptr& b) {
            int pa = priority(*a), pb = priority(*b);
            return pa != pb ? pa > pb : a->order < b->order;
        });
        while (!m_Waiting.empty() && int(m_Running.size()) < agents) {
            Ptr task = m_Waiting.front();
            m_Waiting.erase(m_Waiting.begin());
            m_Running.push_back(task);
            start(task);
        }
    }

    const std::vector<Ptr>& running() const { return m_Running; }
    size_t waitingCount() const { return m_Waiting.size(); }
    size_t runningCount() const { return m_Running.size(); }
    size_t count() const { return m_Waiting.size() + m_Running.size(); }

  private:
    static bool Find(const std::vector<Ptr>& list, int serialId) {
        return std::any_of(list.begin(), list.end(), [&](const Ptr& t) { return t->serialId == serialId; });
    }
    std::vector<Ptr> m_Waiting, m_Running;
};

}  // namespace Framework
