/*
 * Runs callbacks from one shared list of timer states: Start appends a state, TickTimers steps
 * through the list by index, and Compact then erases the finished ones. Handles share their state
 * with the list, so cancelling or pausing only sets flags that the pass checks. Nothing is erased
 * during a pass, which keeps indexes and running callbacks valid. There is no locking, so calls
 * must stay on one thread.
 */
#include "engine/time/Timer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/FrameSystems.h"

namespace Engine {

struct Timer::State {
    double duration = 0;
    double elapsed = 0;
    bool looped = false;
    bool realTime = false;
    // Tells a timer that never had an owner from one whose owner has died.
    bool hasOwner = false;
    Ref<Object> owner;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    bool fresh = true;
    bool paused = false;
    bool done = false;
    bool cancelled = false;

    bool Finished() const { return done || cancelled; }
    // A dead owner cancels silently.
    bool OwnerGone() {
        if (hasOwner && !owner.alive()) cancelled = true;
        return cancelled;
    }
};

namespace {
struct Timers {
    std::vector<std::shared_ptr<Timer::State>> list;
    bool ticking = false;
};
Timers& T() {
    static Timers t;
    return t;
}

// Handles can outlive the list entry, so whatever the callbacks captured is let go here and not
// with the state.
void Release(Timer::State& s) {
    s.onComplete = nullptr;
    s.onUpdate = nullptr;
}

// Drops finished timers; their callbacks are freed here, never while one may be running.
void Compact() {
    auto& list = T().list;
    for (auto& s : list)
        if (s->Finished()) Release(*s);
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return s->Finished(); }),
               list.end());
}

void Step(Timer::State& s, float scaledDt, float unscaledDt) {
    // The first step adds nothing: a 0.2 s timer started in a frame with a 0.5 s delta does not
    // fire at once.
    double dt = s.fresh ? 0.0 : (s.realTime ? unscaledDt : scaledDt);
    s.fresh = false;
    s.elapsed += dt;
    if (s.onUpdate) {
        s.onUpdate(static_cast<float>(std::min(s.elapsed, s.duration)));
        // onUpdate may have cancelled the timer or destroyed its owner; the completion must not
        // run then.
        if (s.Finished() || s.OwnerGone()) return;
    }
    // A zero duration gets past this on its first step, as 0 is not below 0.
    if (s.elapsed < s.duration) return;
    if (s.looped) {
        s.elapsed -= s.duration;
        // With period 0.2 and elapsed 0.75, the subtraction leaves 0.55 and fmod 0.15. A zero
        // period resets to 0, because fmod by zero gives NaN.
        if (s.elapsed >= s.duration) s.elapsed = s.duration > 0 ? std::fmod(s.elapsed, s.duration) : 0.0;
    } else {
        s.done = true;
    }
    // Comes last, so the callback already sees a one-shot timer as done.
    if (s.onComplete) s.onComplete();
}
}  // namespace

void TickTimers() {
    auto& t = T();
    t.ticking = true;
    const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Timers started from a callback join this pass with their zero first step.
    for (size_t i = 0; i < t.list.size(); ++i) {
        // Start() in a callback may reallocate the vector, so this points at the state and not at
        // the list element.
        Timer::State* s = t.list[i].get();  // kept alive by the list until Compact
        if (s->Finished() || s->OwnerGone() || s->paused) continue;
        try {
            Step(*s, scaled, unscaled);
        } catch (const std::exception& e) {
            Log::Error(Str("timer callback failed: ", e.what()));
            s->cancelled = true;
        }
    }
    t.ticking = false;
    Compact();
}

// During a pass this only marks the timers; the pass skips them and compacts at its end.
void ClearTimers() {
    for (auto& s : T().list) s->cancelled = true;
    if (!T().ticking) Compact();
}

Timer Timer::Start(float seconds, std::function<void()> onComplete, TimerOptions options) {
    auto s = std::make_shared<State>();
    // Negative and NaN lengths become 0, since neither is greater than 0.
    s->duration = seconds > 0 ? seconds : 0.0;
    s->looped = options.looped;
    s->realTime = options.realTime;
    // Read before the move below, which may empty the Ref.
    s->hasOwner = options.owner.token() != nullptr;
    s->owner = std::move(options.owner);
    s->onComplete = std::move(onComplete);
    s->onUpdate = std::move(options.onUpdate);
    T().list.push_back(s);
    return Timer(std::move(s));
}

Timer Timer::After(Ref<Object> owner, float seconds, std::function<void()> action) {
    TimerOptions o;
    o.owner = std::move(owner);
    return Start(seconds, std::move(action), std::move(o));
}

void Timer::Cancel() {
    if (m_State && !m_State->done) m_State->cancelled = true;
}
void Timer::Pause() {
    if (m_State) m_State->paused = true;
}
void Timer::Resume() {
    if (m_State) m_State->paused = false;
}
bool Timer::IsDone() const {
    return m_State && m_State->done;
}
// Asks the owner directly, because the flag is not set until a pass reaches the timer.
bool Timer::IsCancelled() const {
    return m_State &&
           (m_State->cancelled || (!m_State->done && m_State->hasOwner && !m_State->owner.alive()));
}
bool Timer::IsPaused() const {
    return m_State && m_State->paused;
}
bool Timer::IsRunning() const {
    return m_State && !IsDone() && !IsCancelled();
}
float Timer::Elapsed() const {
    return m_State ? static_cast<float>(std::min(m_State->elapsed, m_State->duration)) : 0.0f;
}
float Timer::Remaining() const {
    return m_State ? static_cast<float>(std::max(0.0, m_State->duration - m_State->elapsed)) : 0.0f;
}
float Timer::Duration() const {
    return m_State ? static_cast<float>(m_State->duration) : 0.0f;
}

void Timer::CancelAll() {
    for (auto& s : T().list)
        if (!s->done) s->cancelled = true;
}
void Timer::PauseAll() {
    for (auto& s : T().list) s->paused = true;
}
void Timer::ResumeAll() {
    for (auto& s : T().list) s->paused = false;
}
// Real seconds to the earliest completion, infinity if none can come. One game second left at
// scale 0.5 gives 2.
double SecondsToNextTimer() {
    double soonest = std::numeric_limits<double>::infinity();
    const double scale = Time::timeScale();
    for (auto& s : T().list) {
        if (s->Finished() || s->paused || (s->hasOwner && !s->owner.alive())) continue;
        if (s->onUpdate || s->fresh) return 0;
        const double left = std::max(0.0, s->duration - s->elapsed);
        if (s->realTime)
            soonest = std::min(soonest, left);
        else if (scale > 0)
            soonest = std::min(soonest, left / scale);
    }
    return soonest;
}

// Paused timers count too.
int Timer::RunningCount() {
    int n = 0;
    for (auto& s : T().list)
        if (!s->Finished() && !(s->hasOwner && !s->owner.alive())) ++n;
    return n;
}

}  // namespace Engine
