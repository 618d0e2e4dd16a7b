#pragma once
// Tweens: a value driven from its current state to an end value over a duration, by a getter and a
// setter, advanced once a frame in the tween phase of the frame loop.
//
// Timing. A tween's clock starts in the first tween phase after it is created: created during
// Update, a coroutine or a timer (or before the first frame), that is the same frame; created from
// a callback inside the tween phase, that same pass; created in LateUpdate, the next frame. That
// first step is a zero step: the delay starts counting, or, without delay, start values are read,
// OnStart fires and the start value is applied. Each later frame adds Time::deltaTime() (or
// Time::unscaledDeltaTime() with SetUpdate(true)), so a 1 s tween made in frame N reaches its end in the
// first frame whose game time is 1 s past frame N's, the same rule coroutine waits follow. Start values of a
// "to" tween are read when its delay has passed.
//
// Loops. SetLoops(n) plays n passes (-1: without end). Restart jumps back to the start each pass,
// Yoyo plays every second pass backwards, Incremental shifts start and end by the change each pass.
// A frame that covers several passes fires OnStepComplete for each. A zero-length tween completes in
// its first step; looping without end it completes one pass per frame.
//
// Ownership. The manager owns running tweens; a Tween is a handle that stays safe after the tween
// died (every operation on a dead handle does nothing). A tween whose target object is destroyed
// stops without touching the target and without calling any callback. Tweens complete and die by
// themselves unless SetAutoKill(false). Callbacks may create, kill or complete tweens freely.
// A callback that throws is logged and kills its tween. Tween::Defaults() is configuration and
// survives Runtime::Reset.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;
namespace detail {
class TweenCore;
}

// The integer values are the ones templates store.
enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

// How a rotation tween reaches its end (Euler angles in degrees):
//   Fast           shortest way on each axis, never more than half a turn;
//   FastBeyond360  the plain difference of the angles, so -360 is a full turn;
//   WorldAxisAdd   the end value is an amount added about the parent's (world for roots) axes;
//   LocalAxisAdd   the same about the object's own axes.
enum class RotateMode : int { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

// A tween's id: nothing, a number (tile index, instance id) or a text.
class TweenId {
  public:
    TweenId() = default;
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    TweenId(I n) : m_Kind(Kind::Number), m_Number(static_cast<int64_t>(n)) {}
    TweenId(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
    TweenId(const char* text) : m_Kind(Kind::Text), m_Text(text ? text : "") {}

    bool empty() const { return m_Kind == Kind::None; }
    bool operator==(const TweenId&) const = default;
    std::string ToString() const { return m_Kind == Kind::Number ? std::to_string(m_Number) : m_Text; }

  private:
    enum class Kind : unsigned char { None, Number, Text };
    Kind m_Kind = Kind::None;
    int64_t m_Number = 0;
    std::string m_Text;
};

// Settings every new tween starts with. Sequences always start linear.
struct TweenDefaults {
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0.0f;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
};

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}

    // Drives getter/setter to `end`. The value type comes from the getter: float, double, int
    // (rounded), Vector2, Vector3 or Color. Set a target so the tween stops with its object.
    template <class G, class S>
    static Tween To(G getter, S setter, std::decay_t<std::invoke_result_t<G&>> end, float duration) {
        using T = std::decay_t<std::invoke_result_t<G&>>;
        return MakeTo<T>(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                         end, duration);
    }
    // A value from `from` to `to`, handed to onValue at every step.
    template <class T, class F>
    static Tween Value(T from, T to, float duration, F onValue) {
        return MakeValue<T>(from, to, duration, std::function<void(T)>(std::move(onValue)));
    }
    // A rotation to `endEuler` (degrees) in the given mode.
    static Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                            Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

    // Settings. Change them right after creating the tween (delay, loops and ease of a tween inside
    // a sequence are fixed once it is added).
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    // The curve's value over 0..its last key time stands for the eased progress 0..1.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(std::function<float(float)> ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type);
    Tween& SetLoops(int loops);
    Tween& SetId(TweenId id);
    // The object the tween belongs to (an Object* or any Ref); a target already dead stops it at once.
    Tween& SetTarget(Ref<Object> target);
    // True: counts real (unscaled) seconds, so it runs on while the time scale is 0.
    Tween& SetUpdate(bool realTime);
    Tween& SetAutoKill(bool autoKill = true);
    // The end value counts from the start value (end = start + end).
    Tween& SetRelative(bool relative = true);
    // Rounds every applied value to whole units.
    Tween& SetSnapping(bool snapping = true);
    // Plays backwards: the current value becomes the end, the target jumps to the end value given at
    // creation (added to the current value when relative) at once.
    Tween& From(bool relative = false);
    // The same from an explicit start value.
    template <class T>
    Tween& From(const T& fromValue, bool relative = false) {
        return FromValue(&fromValue, typeid(T), relative);
    }

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Control. Tweens inside a sequence follow their sequence and ignore these.
    // Kill(true) first completes it (end value, OnComplete), then kills; OnKill fires either way.
    void Kill(bool complete = false);
    // Jumps to the end of the last pass (of the current pass when looping without end) and fires
    // the callbacks of that end.
    void Complete();
    void Pause();
    void Play();
    // Back to the start value, then plays (again) from there.
    void Restart(bool includeDelay = true);
    // Back to the start value, paused.
    void Rewind(bool includeDelay = true);
    // Moves to `time` seconds into the passes (delay skipped): moving forward fires callbacks as
    // playing there would, moving back fires none. Paused afterwards unless andPlay.
    void Goto(float time, bool andPlay = false);

    // Alive (not killed); a completed tween that is not auto-killed stays active.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsInSequence() const;
    // Seconds played (delay excluded): over all passes, or within the current one.
    float Elapsed(bool includeLoops = true) const;
    // One pass, or all of them (infinity when looping without end).
    float Duration(bool includeLoops = true) const;
    // Elapsed / Duration; for endless loops the share of the current pass.
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    TweenId id() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& o) const { return m_Core == o.m_Core; }
    const std::shared_ptr<detail::TweenCore>& core() const { return m_Core; }

    // Everything below acts on tweens that are not inside a sequence (a sequence is controlled as a
    // whole) and returns how many it touched.
    static int KillAll(bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int KillId(const TweenId& id, bool complete = false);
    static int CompleteTarget(const Object* target);
    static int CompleteId(const TweenId& id);
    static int PauseId(const TweenId& id);
    static int PlayId(const TweenId& id);
    static int PauseAll();
    static int PlayAll();
    static bool IsTweening(const Object* target, bool playingOnly = false);
    // Live tweens and sequences (paused ones included), and those of them playing.
    static int ActiveCount();
    static int PlayingCount();
    static TweenDefaults& Defaults();

  protected:
    template <class T>
    static Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
    template <class T>
    static Tween MakeValue(T from, T to, float duration, std::function<void(T)> onValue);
    Tween& FromValue(const void* value, const std::type_info& type, bool relative);

    std::shared_ptr<detail::TweenCore> m_Core;
};

}  // namespace Engine
