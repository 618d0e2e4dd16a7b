/*
 * Implements the handle side of tweening: a Tween holds only a shared pointer to its core, and the
 * methods here check that pointer before they read or change the core. The creating functions fill
 * a ValueTweener or RotationTweener and pass it to detail::Launch, which returns the handle.
 * Settings write straight into the core, and those that fix its timing inside a sequence go
 * through Editable first. Control calls that can run callbacks go through Guarded, which ignores
 * dead or parented tweens and turns an exception into a logged kill. The queries check only for a
 * null core, so they still answer for a killed one.
 */
#include "engine/tween/Tween.h"

#include <exception>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

using detail::TweenCore;

namespace {
// Settings that decide where a tween sits inside its sequence are fixed once it is added.
bool Editable(const std::shared_ptr<TweenCore>& c, const char* what) {
    // A dead handle is refused silently; only a tween inside a sequence gets a warning.
    if (!c || c->killed) return false;
    if (c->parent) {
        Log::Warning(Str("tween: ", what, " ignored on a tween inside a sequence"));
        return false;
    }
    return true;
}

// Control calls from game code run callbacks; one that throws is logged and kills its tween.
template <class F>
void Guarded(const std::shared_ptr<TweenCore>& c, F&& f) {
    if (!c || c->killed || c->parent) return;
    try {
        f(*c);
    } catch (const std::exception& e) {
        Log::Error(Str("tween ", c->id.ToString(), " failed: ", e.what()));
        // Kill(false) leaves out onKill, so that callback does not run after the failure.
        c->Kill(false);
    }
}

// Comparing NaN with 0 is false, so it takes the same branch as negative input.
float Seconds(float s) {
    return s > 0 ? s : 0.0f;
}  // negative and NaN count as 0
}  // namespace

// One mutable instance, built on first use. A core copies these values when it is constructed, so
// later changes reach new tweens only, except where SetEase reads them at the moment of the call.
TweenDefaults& Tween::Defaults() {
    static TweenDefaults defaults;
    return defaults;
}

template <class T>
Tween Tween::MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    if (!getter || !setter) {
        Log::Warning("tween: To needs a getter and a setter");
        return {};
    }
    auto c = std::make_shared<detail::ValueTweener<T>>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    // The end is stored as given, because relative and From can still be set on the core after
    // this returns.
    c->endInput = end;
    c->duration = Seconds(duration);
    return detail::Launch(std::move(c));
}

// Runs on MakeTo by giving it a variable to drive. Both lambdas share the cell, which lives as
// long as either of them, and the getter returns `from` until the first value is applied. The cell
// is written before onValue runs, so it already holds the new value if the callback throws or
// reads the tween.
template <class T>
Tween Tween::MakeValue(T from, T to, float duration, std::function<void(T)> onValue) {
    auto cell = std::make_shared<T>(from);
    return MakeTo<T>([cell] { return *cell; },
                     [cell, fn = std::move(onValue)](T v) {
                         *cell = v;
                         if (fn) fn(v);
                     },
                     to, duration);
}

// The template bodies are visible only in this source file, so each value type must be
// instantiated here; using a type that is not listed fails at link time.
#define DRELK_TWEEN_VALUE_KIND(T)                                                          \
    template Tween Tween::MakeTo<T>(std::function<T()>, std::function<void(T)>, T, float); \
    template Tween Tween::MakeValue<T>(T, T, float, std::function<void(T)>);
DRELK_TWEEN_VALUE_KIND(float)
DRELK_TWEEN_VALUE_KIND(double)
DRELK_TWEEN_VALUE_KIND(int)
DRELK_TWEEN_VALUE_KIND(Vector2)
DRELK_TWEEN_VALUE_KIND(Vector3)
DRELK_TWEEN_VALUE_KIND(Color)
#undef DRELK_TWEEN_VALUE_KIND

Tween Tween::ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                        Vector3 endEuler, float duration, RotateMode mode) {
    if (!getter || !setter) {
        Log::Warning("tween: ToRotation needs a getter and a setter");
        return {};
    }
    auto c = std::make_shared<detail::RotationTweener>();
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->endEuler = endEuler;
    c->mode = mode;
    c->duration = Seconds(duration);
    return detail::Launch(std::move(c));
}

// Overshoot and period come from the defaults as they are now, replacing whatever the core held
// before.
Tween& Tween::SetEase(Ease ease) {
    return SetEase(ease, Defaults().overshootOrAmplitude, Defaults().period);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (Editable(m_Core, "SetEase")) {
        auto& e = m_Core->ease;
        // Unset resolves to the default ease, and to OutQuad if the default is itself Unset, so
        // Unset is never stored.
        e.ease =
            ease == Ease::Unset ? (Defaults().ease == Ease::Unset ? Ease::OutQuad : Defaults().ease) : ease;
        e.overshoot = overshootOrAmplitude;
        e.period = period;
        // A curve and a custom function are alternatives to the named ease. Each SetEase overload
        // clears the ones it does not set, so the last call wins.
        e.curve.reset();
        e.custom = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (Editable(m_Core, "SetEase")) {
        // The tween keeps its own copy, so the caller may change or destroy the curve afterwards.
        m_Core->ease.curve = std::make_shared<const AnimationCurve>(curve);
        m_Core->ease.custom = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> ease) {
    if (Editable(m_Core, "SetEase")) {
        m_Core->ease.custom = std::move(ease);
        m_Core->ease.curve.reset();
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Editable(m_Core, "SetDelay")) m_Core->delay = Seconds(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Editable(m_Core, "SetLoops")) {
        // Any negative count means endless and 0 means one pass: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        m_Core->loops = loops < 0 ? -1 : std::max(loops, 1);
        m_Core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    // Keeps the loop type already on the core. The default is only a filler for a null handle,
    // which the other overload then ignores.
    return SetLoops(loops, m_Core ? m_Core->loopType : Defaults().loopType);
}

Tween& Tween::SetId(TweenId id) {
    if (m_Core) m_Core->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
    if (m_Core && !m_Core->killed) {
        // Must be read before the move on the next line, which may leave `target` empty.
        m_Core->hasTarget = target.token() != nullptr;
        m_Core->target = std::move(target);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (Editable(m_Core, "SetUpdate")) m_Core->realTime = realTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (m_Core && !m_Core->killed) m_Core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (m_Core && !m_Core->killed) m_Core->relative = relative;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (m_Core && !m_Core->killed) m_Core->snapping = snapping;
    return *this;
}

Tween& Tween::From(bool relative) {
    // Ignored without a warning once the tween has started, since its start values have been read
    // by then.
    if (m_Core && !m_Core->killed && !m_Core->started) m_Core->From(relative);
    return *this;
}

Tween& Tween::FromValue(const void* value, const std::type_info& type, bool relative) {
    // The && chain reaches the core's FromValue only for a live tween that has not started, so the
    // warning appears only when the core rejects the value's type.
    if (m_Core && !m_Core->killed && !m_Core->started && !m_Core->FromValue(value, type, relative))
        Log::Warning(Str("tween: From value of type ", type.name(), " does not fit this tween"));
    return *this;
}

// Setting a callback replaces the previous one, and an empty function removes it. Unlike the
// timing settings, this also works inside a sequence.
#define DRELK_TWEEN_CALLBACK(Name, field)                             \
    Tween& Tween::Name(std::function<void()> fn) {                    \
        if (m_Core && !m_Core->killed) m_Core->field = std::move(fn); \
        return *this;                                                 \
    }
DRELK_TWEEN_CALLBACK(OnStart, onStart)
DRELK_TWEEN_CALLBACK(OnUpdate, onUpdate)
DRELK_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
DRELK_TWEEN_CALLBACK(OnComplete, onComplete)
DRELK_TWEEN_CALLBACK(OnKill, onKill)
#undef DRELK_TWEEN_CALLBACK

void Tween::Kill(bool complete) {
    Guarded(m_Core, [complete](TweenCore& c) {
        // With autoKill on, completing may already kill the tween and fire onKill. The Kill below
        // then returns at once, so onKill runs only once.
        if (complete) c.Complete();
        c.Kill(true);
    });
}

void Tween::Complete() {
    Guarded(m_Core, [](TweenCore& c) { c.Complete(); });
}

void Tween::Pause() {
    // Only flips a flag and runs no callback, so it needs no Guarded.
    if (m_Core && !m_Core->parent) m_Core->paused = true;
}

void Tween::Play() {
    if (m_Core && !m_Core->parent) m_Core->paused = false;
}

void Tween::Restart(bool includeDelay) {
    // The last argument is the paused state to end in: false here plays on, true in Rewind stays
    // at the start.
    Guarded(m_Core, [includeDelay](TweenCore& c) { c.Restart(includeDelay, false); });
}

void Tween::Rewind(bool includeDelay) {
    Guarded(m_Core, [includeDelay](TweenCore& c) { c.Restart(includeDelay, true); });
}

void Tween::Goto(float time, bool andPlay) {
    Guarded(m_Core, [time, andPlay](TweenCore& c) {
        // Clearing `fresh` as well makes the next tick add real time instead of a zero step.
        c.delayDone = true;
        c.fresh = false;
        double to = time > 0 ? time : 0.0;
        // Callbacks fire only when the time does not go back.
        c.GotoFull(to, to >= c.full);
        // Set last, so it overrides any Pause or Play made by a callback during the jump.
        c.paused = !andPlay;
    });
}

bool Tween::IsActive() const {
    return m_Core && !m_Core->killed;
}
bool Tween::IsPlaying() const {
    return m_Core && m_Core->Playing();
}
bool Tween::IsComplete() const {
    return m_Core && m_Core->complete;
}
bool Tween::IsInSequence() const {
    return m_Core && m_Core->parent;
}

// Within a pass, the finished passes are subtracted: with 2 s passes, full = 5 and loopIndex = 2,
// the result is 1 s.
float Tween::Elapsed(bool includeLoops) const {
    if (!m_Core) return 0;
    const auto& c = *m_Core;
    if (includeLoops) return static_cast<float>(c.full);
    if (c.complete) return static_cast<float>(c.duration);
    return static_cast<float>(c.full - static_cast<double>(c.loopIndex) * c.duration);
}

float Tween::Duration(bool includeLoops) const {
    if (!m_Core) return 0;
    return static_cast<float>(includeLoops ? m_Core->FullLength() : m_Core->duration);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    if (!m_Core) return 0;
    const auto& c = *m_Core;
    // Endless tweens skip this branch, because dividing by an infinite length would always give 0.
    if (includeLoops && c.loops >= 0) {
        double len = c.FullLength();
        // A zero-length tween never gathers time, so its completion flag decides between 0 and 1.
        return len > 0 ? static_cast<float>(c.full / len) : (c.complete ? 1.0f : 0.0f);
    }
    if (c.duration <= 0) return c.complete ? 1.0f : 0.0f;
    return Elapsed(false) / static_cast<float>(c.duration);
}

int Tween::CompletedLoops() const {
    if (!m_Core) return 0;
    // After completion loopIndex stays on the last pass (2 of 3 loops), so the loop count is
    // reported instead.
    int64_t n = m_Core->complete ? std::max(m_Core->loops, 1) : m_Core->loopIndex;
    return static_cast<int>(std::min<int64_t>(n, std::numeric_limits<int>::max()));
}

int Tween::Loops() const {
    // Turns from -1 to a positive count once Complete() has ended an endless tween.
    return m_Core ? m_Core->loops : 0;
}
float Tween::Delay() const {
    return m_Core ? static_cast<float>(m_Core->delay) : 0.0f;
}
TweenId Tween::id() const {
    return m_Core ? m_Core->id : TweenId();
}

}  // namespace Engine
