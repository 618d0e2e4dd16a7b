/*
 * Keeps posted actions in one global list behind a mutex, which Drain empties by taking the whole
 * list at once.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/log/Log.h"

namespace Engine {
namespace {
std::mutex g_Mutex;
std::vector<std::function<void()>> g_Queue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(g_Mutex);
    g_Queue.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap: an action that calls Post while running would otherwise
        // block on the mutex its own thread holds.
        std::lock_guard lock(g_Mutex);
        batch.swap(g_Queue);
    }
    for (auto& a : batch) {
        try {
            // One throwing std::exception is logged, and the rest still run.
            a();
        } catch (const std::exception& e) {
            Log::Error(Str("main-thread action failed: ", e.what()));
        }
    }
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(g_Mutex);
    return g_Queue.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_Mutex);
    g_Queue.clear();
}

}  // namespace Engine
