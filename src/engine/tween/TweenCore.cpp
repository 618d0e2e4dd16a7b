/*
 * Advances tweens through time and implements rotation tweens. Tick turns frame time into a
 * position after the delay, and GotoFull moves there: it starts the tween on first use, plays out
 * each pass crossed, renders the final spot and calls Finish at the end. Seek, Complete and
 * Restart reach the same state by their own routes. Callbacks may kill the tween at any point, so
 * `killed` and the result of Call are checked before going on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail {

namespace {
// A frame that spans more passes than this (a tiny loop after a long pause) skips the oldest ones
// instead of replaying each.
constexpr int64_t kMaxPassesPerStep = 64;

// Maps an angle into (-180, 180]: 350 gives -10, -190 gives 170, and -180 gives 180.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
}  // namespace

TweenCore::TweenCore() {
    const TweenDefaults& d = Tween::Defaults();
    ease.ease = d.ease == Ease::Unset ? Ease::OutQuad : d.ease;
    ease.overshoot = d.overshootOrAmplitude;
    ease.period = d.period;
    autoKill = d.autoKill;
    loopType = d.loopType;
}

double TweenCore::FullLength() const {
    // An endless tween is infinitely long even when a pass takes no time.
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * std::max(loops, 1);
}

void TweenCore::Tick(float scaledDt, float unscaledDt) {
    // Tweens inside a sequence take no time from here.
    if (!Playing() || parent) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    double dt = fresh ? 0.0 : (realTime ? unscaledDt : scaledDt);
    fresh = false;
    if (!delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time left over after the delay goes into playing: with a 0.5 s delay and 0.58 s counted,
        // the first step is 0.08 s.
        dt = delayElapsed - delay;
        delayElapsed = delay;
        delayDone = true;
    }
    GotoFull(full + dt, true);
}

void TweenCore::GotoFull(double to, bool fire) {
    if (killed) return;
    if (!TargetAlive()) {  // never touch a destroyed target; a sequence just skips the tween
        if (!parent) Kill(false);
        return;
    }
    if (!started) {
        // Set before Startup and onStart, so a callback that moves this tween again does not start
        // it twice.
        started = true;
        Startup();
        if (fire && Call(onStart)) return;
    }
    const double d = duration;
    if (d <= 0) {
        if (loops < 0) {  // one pass per step
            Render(loopIndex, 1.0, fire);
            if (fire && (Call(onUpdate) || Call(onStepComplete))) return;
            OnLoopStart(++loopIndex);
            return;
        }
        if (complete) return;
        // With no length there is nothing to replay, so it goes straight to the last pass.
        loopIndex = std::max(loops, 1) - 1;
        full = 0;
        Render(loopIndex, 1.0, fire);
        if (killed || (fire && Call(onUpdate))) return;
        Finish(fire);
        return;
    }
    if (!(to > 0)) to = 0;  // NaN too
    const int passes = std::max(loops, 1);
    // With d = 2 and 3 loops, a `to` of 7 is cut to 6 and stays on pass 2 at its end. Dividing 6
    // by 2 would give pass 3, one too many.
    const bool reachEnd = loops >= 0 && to >= d * passes;
    if (reachEnd) to = d * passes;
    const int64_t targetLoop = reachEnd ? passes - 1 : static_cast<int64_t>(std::floor(to / d));
    if (to >= full) {
        if (targetLoop - loopIndex > kMaxPassesPerStep) {
            // Going from pass 0 to 1000 resumes at 936 and replays 64; the skipped passes fire no
            // callbacks.
            loopIndex = targetLoop - kMaxPassesPerStep;
            OnLoopStart(loopIndex);
        }
        while (loopIndex < targetLoop) {
            Render(loopIndex, 1.0, fire);
            if (killed || (fire && Call(onStepComplete))) return;
            OnLoopStart(++loopIndex);
            if (killed) return;
        }
    } else {
        // Moving back is silent, and clearing `complete` lets the tween finish again later.
        fire = false;
        loopIndex = targetLoop;
        complete = false;
    }
    full = to;
    const double local = reachEnd ? d : to - static_cast<double>(targetLoop) * d;
    Render(loopIndex, std::clamp(local / d, 0.0, 1.0), fire);
    if (killed || (fire && Call(onUpdate))) return;
    if (reachEnd) Finish(fire);
}

void TweenCore::Finish(bool fire) {
    if (complete) return;
    // Set before the callbacks, so completing again from inside one does nothing.
    complete = true;
    if (fire && (Call(onStepComplete) || Call(onComplete))) return;
    if (autoKill && !parent) Kill(true);
}

void TweenCore::Seek(double local, bool forward, bool fire) {
    if (killed) return;
    if (forward) {
        // Rewinding cannot use GotoFull for a zero-length tween, which would show its end value.
        GotoFull(local, fire);
    } else if (local <= 0 || FullLength() <= 0) {
        RewindState();
    } else {
        GotoFull(local, false);
    }
}

void TweenCore::RewindState() {
    // Before the start no start value has been read, so there is nothing to restore.
    if (!started || !TargetAlive()) return;
    full = 0;
    loopIndex = 0;
    complete = false;
    Render(0, 0.0, false);
}

void TweenCore::Complete() {
    if (killed || parent || complete) return;
    delayDone = true;
    fresh = false;
    // Makes the current pass the last: at loopIndex 4, loops becomes 5 and the length finite.
    if (loops < 0)
        loops = static_cast<int>(std::min<int64_t>(loopIndex + 1, std::numeric_limits<int>::max()));
    GotoFull(FullLength(), true);
}

void TweenCore::Kill(bool fireOnKill) {
    if (killed) return;
    // Set first, so a Kill made from onKill returns at once.
    killed = true;
    OnKilled();
    if (fireOnKill && onKill) onKill();
}

void TweenCore::Restart(bool includeDelay, bool pause) {
    if (killed || parent) return;
    RewindState();
    if (includeDelay) {
        delayElapsed = 0;
        delayDone = false;
    }
    paused = pause;
}

// Dropping the functions frees what they captured; a callback holding its own Tween would
// otherwise keep the core alive forever.
void TweenCore::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    ease.custom = nullptr;
}

void RotationTweener::Startup() {
    m_StartRotation = getter();
    m_StartEuler = m_StartRotation.eulerAngles();
    switch (mode) {
        case RotateMode::Fast: {
            Vector3 end = relative ? m_StartEuler + endEuler : endEuler;
            Vector3 c = end - m_StartEuler;
            // Turning from 350 to 10 is a difference of -340, which wraps to 20.
            m_Change = {WrapDegrees(c.x), WrapDegrees(c.y), WrapDegrees(c.z)};
            break;
        }
        case RotateMode::FastBeyond360:
            m_Change = relative ? endEuler : endEuler - m_StartEuler;
            break;
        default:
            m_Change = endEuler;  // an amount to add
            break;
    }
}

void RotationTweener::Render(int64_t loop, double p, bool) {
    // Whole earlier passes plus the eased share: 2 and 0.5 turn a change of 90 degrees into 225.
    float amount = static_cast<float>(static_cast<double>(IncrementalPasses(loop)) + Eased(loop, p));
    Vector3 turn = m_Change * amount;
    switch (mode) {
        case RotateMode::WorldAxisAdd:
            // The order picks the axes: a turn on the left acts about the parent's, one on the
            // right about the object's own.
            setter(Quaternion::Euler(turn) * m_StartRotation);
            break;
        case RotateMode::LocalAxisAdd:
            setter(m_StartRotation * Quaternion::Euler(turn));
            break;
        default:
            setter(Quaternion::Euler(m_StartEuler + turn));
            break;
    }
}

void RotationTweener::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

}  // namespace Engine::detail
