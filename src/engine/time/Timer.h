#pragma once
// Timers: call something after a number of seconds, once or every period, on game time (scaled;
// stands still at time scale 0) or real time. A timer may have an owner: once the owner is
// destroyed the timer is dropped without calling anything.
//
//   m_Step = Timer::Start(0.2f, [this] { Step(); }, {.looped = true, .realTime = true, .owner = this});
//   Timer::After(this, 1.5f, [this] { Close(); });
//
// Timing follows tweens: a timer's clock starts in the first timer phase after it is made (the
// same frame when made during Update; the same pass when made from a timer callback), and each
// later frame adds that frame's delta. onUpdate gets the seconds elapsed in the current period
// every frame, before the completion. A looping timer fires at most once a frame: a frame longer
// than the period fires once and keeps only the remainder (less than one period), so a long stall
// never bursts. Callbacks may start and cancel timers; one that throws is logged and cancels its
// timer. Timer is a handle: copies share the timer, and a handle of a finished timer is harmless.
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

struct TimerOptions {
    bool looped = false;
    bool realTime = false;
    Ref<Object> owner{};
    std::function<void(float elapsed)> onUpdate{};
};

class Timer {
  public:
    Timer() = default;

    static Timer Start(float seconds, std::function<void()> onComplete, TimerOptions options = {});
    // A one-shot call after `seconds` of game time, dropped with its owner (none: nullptr).
    static Timer After(Ref<Object> owner, float seconds, std::function<void()> action);

    void Cancel();
    void Pause();
    void Resume();
    // A one-shot timer that fired; looping timers are never done.
    bool IsDone() const;
    // Cancelled, or dropped because its owner died.
    bool IsCancelled() const;
    bool IsPaused() const;
    // Neither done nor cancelled.
    bool IsRunning() const;
    // Seconds into the current period, and left of it.
    float Elapsed() const;
    float Remaining() const;
    float Duration() const;
    explicit operator bool() const { return IsRunning(); }

    static void CancelAll();
    static void PauseAll();
    static void ResumeAll();
    static int RunningCount();

    struct State;

  private:
    explicit Timer(std::shared_ptr<State> s) : m_State(std::move(s)) {}
    std::shared_ptr<State> m_State;
};

}  // namespace Engine
