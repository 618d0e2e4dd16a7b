#pragma once
// How the local services call back into game code: never inside the call that asked, always on the
// main thread, in the frame's timers step once the latency has passed on the engine's real-time
// clock (unscaled, so a paused game still hears from its services). Call from the main thread;
// a worker hands its results over through Engine::MainThreadQueue first.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Services {

class Deliveries {
  public:
    using Id = uint64_t;

    // Runs `action` in the first timers step at least `delaySeconds` from now (0 or less: the next
    // one). Deliveries due together run in the order they were asked for. `owner` lets a service
    // drop everything it still has pending when it goes away.
    static Id After(double delaySeconds, std::function<void()> action, const void* owner = nullptr);
    // Runs `tick` in every timers step until cancelled.
    static Id EveryFrame(std::function<void()> tick, const void* owner = nullptr);
    static bool Cancel(Id id);
    static void CancelOwner(const void* owner);
    static bool IsPending(Id id);
    static size_t Pending();
    // What `owner` still has pending.
    static size_t Pending(const void* owner);

    // Runs what is due. The frame hook calls it; deliveries asked for while it runs wait for the
    // next step, so a callback that asks again can never spin inside one frame.
    static void Pump();
    // Drops everything pending (tests and shutdown).
    static void Clear();
    // The clock the latencies are measured on.
    static double Now();
};

}  // namespace Services
