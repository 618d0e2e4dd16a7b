/*
 * Keeps one process-wide list of callbacks waiting for their time and runs the due ones from a
 * hook in the frame's timers phase. Adding an entry installs that hook on first use; Pump then
 * copies due entries into a batch under the lock, releases it, and runs them by due time, then id.
 * One mutex guards the list, the id counter and the last clock reading.
 */
#include "services/core/Deliveries.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Services {
namespace {

struct Entry {
    Deliveries::Id id = 0;
    double due = 0;
    bool repeating = false;
    // Set as well as erasing from the list, because Pump may hold a repeating entry in its batch
    // at that moment and checks this flag before the call.
    bool cancelled = false;
    const void* owner = nullptr;
    std::function<void()> action;
};

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
    Deliveries::Id nextId = 1;
    int hook = 0;
    double lastNow = 0;
};

// Never destroyed: services that outlive it at the process's end still cancel their deliveries.
State& S() {
    static auto* s = new State;
    return *s;
}

// The hook survives Runtime::Reset, so it is added once for the whole process.
void EnsureHook() {
    State& s = S();
    if (s.hook) return;
    s.hook = Engine::Runtime::AddHook(Engine::FramePhase::Timers, [] { Deliveries::Pump(); });
}

// Real time starts again from 0 when the frame loop is reset or the clock replaced; what was
// pending keeps the time it still had to wait. Call with the lock held.
void Rebase(State& s, double now) {
    // With lastNow 100 and an entry due at 103, a clock now reading 2 gives a shift of 98, so the
    // entry becomes due at 5, still 3 seconds away. The tolerance keeps rounding noise from
    // counting as a restart.
    if (now + 1e-9 < s.lastNow) {
        double shift = s.lastNow - now;
        for (auto& e : s.entries) e->due -= shift;
    }
    s.lastNow = now;
}

Deliveries::Id Add(double due, bool repeating, std::function<void()> action, const void* owner) {
    // Id 0 means nothing was queued; real ids start at 1.
    if (!action) return 0;
    EnsureHook();
    auto e = std::make_shared<Entry>();
    e->due = due;
    e->repeating = repeating;
    e->owner = owner;
    e->action = std::move(action);
    std::lock_guard lock(S().mutex);
    // Must come before the push: the new due time was already computed on the current clock and
    // must not be shifted with the older ones.
    Rebase(S(), Deliveries::Now());
    e->id = S().nextId++;
    S().entries.push_back(e);
    return e->id;
}

}  // namespace

double Deliveries::Now() {
    return Engine::Time::realtimeSinceStartupAsDouble();
}

Deliveries::Id Deliveries::After(double delaySeconds, std::function<void()> action, const void* owner) {
    return Add(Now() + std::max(0.0, delaySeconds), false, std::move(action), owner);
}

Deliveries::Id Deliveries::EveryFrame(std::function<void()> tick, const void* owner) {
    return Add(0.0, true, std::move(tick), owner);
}

bool Deliveries::Cancel(Id id) {
    std::lock_guard lock(S().mutex);
    auto& list = S().entries;
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->id == id) {
            (*it)->cancelled = true;
            list.erase(it);
            return true;
        }
    return false;
}

void Deliveries::CancelOwner(const void* owner) {
    // Null is the default owner, so going on would cancel the ownerless deliveries of unrelated
    // callers.
    if (!owner) return;
    std::lock_guard lock(S().mutex);
    auto& list = S().entries;
    for (auto& e : list)
        if (e->owner == owner) e->cancelled = true;
    std::erase_if(list, [](const auto& e) { return e->cancelled; });
}

bool Deliveries::IsPending(Id id) {
    std::lock_guard lock(S().mutex);
    for (auto& e : S().entries)
        if (e->id == id) return true;
    return false;
}

size_t Deliveries::Pending() {
    std::lock_guard lock(S().mutex);
    return S().entries.size();
}

size_t Deliveries::Pending(const void* owner) {
    std::lock_guard lock(S().mutex);
    return static_cast<size_t>(std::count_if(S().entries.begin(), S().entries.end(),
                                             [owner](const auto& e) { return e->owner == owner; }));
}

void Deliveries::Pump() {
    double now = Now();
    std::vector<std::shared_ptr<Entry>> batch;
    {
        std::lock_guard lock(S().mutex);
        Rebase(S(), now);
        auto& list = S().entries;
        for (auto& e : list)
            if (e->repeating || e->due <= now + 1e-9) batch.push_back(e);
        // One-shots leave the list before they run, so IsPending is already false inside their own
        // callback; ticks stay.
        std::erase_if(list, [now](const auto& e) { return !e->repeating && e->due <= now + 1e-9; });
    }
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
        if (a->due != b->due) return a->due < b->due;
        return a->id < b->id;
    });
    // The lock is free here because an action may call After or Cancel, which take the same
    // non-recursive mutex.
    for (auto& e : batch) {
        // An earlier delivery of this batch may have cancelled a later one.
        if (e->cancelled) continue;
        try {
            e->action();
        } catch (const std::exception& ex) {
            Engine::Log::Error(Engine::Str("service callback failed: ", ex.what()));
        }
    }
}

void Deliveries::Clear() {
    std::lock_guard lock(S().mutex);
    for (auto& e : S().entries) e->cancelled = true;
    S().entries.clear();
}

}  // namespace Services
