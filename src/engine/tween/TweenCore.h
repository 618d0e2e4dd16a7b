#pragma once
// Internal to the tween folder: the state behind every Tween and Sequence handle, and the value
// kinds a tween can drive. Game code uses Tween.h, Sequence.h and TransformTweens.h.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Engine::detail {

class SequenceCore;

struct EaseSpec {
    Ease ease = Ease::Linear;
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;
    std::function<float(float)> custom;

    double Evaluate(double t) const {
        if (custom) return custom(static_cast<float>(t));
        if (curve) return curve->Evaluate(static_cast<float>(t) * curve->endTime());
        if (ease == Ease::Linear) return t;  // exact, so sequence timing keeps its decimals
        return Easing::Evaluate(ease, static_cast<float>(t), overshoot, period);
    }
};

class TweenCore {
  public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool realTime = false;
    bool autoKill = true;
    bool relative = false;
    bool snapping = false;
    TweenId id;
    Ref<Object> target;
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    SequenceCore* parent = nullptr;
    bool killed = false;
    bool paused = false;
    bool fresh = true;  // no step taken yet: the first one is a zero step
    bool started = false;
    bool complete = false;
    bool delayDone = false;
    double delayElapsed = 0;
    double full = 0;  // seconds into the passes
    int64_t loopIndex = 0;

    bool TargetAlive() const { return !hasTarget || target.alive(); }
    bool Playing() const { return !killed && !paused && !complete; }
    double FullLength() const;

    // One frame of a tween the manager runs.
    void Tick(float scaledDt, float unscaledDt);
    // Moves the playhead; forward moves fire callbacks when `fire`.
    void GotoFull(double to, bool fire);
    // Driven by the parent sequence: `local` seconds into this tween, moving forward or back.
    void Seek(double local, bool forward, bool fire);
    void Complete();
    void Kill(bool fireOnKill);
    void Restart(bool includeDelay, bool pause);

    // Reads start values (after the delay); Render applies pass `loop` at progress p (0..1).
    virtual void Startup() = 0;
    virtual void Render(int64_t loop, double p, bool fire) = 0;
    virtual void OnLoopStart(int64_t /*loop*/) {}
    virtual void OnKilled() {}
    // Drops getters, setters and callbacks of a dead tween so their captures are freed.
    virtual void Release();
    virtual void From(bool /*relative*/) {}
    virtual bool FromValue(const void* /*value*/, const std::type_info& /*type*/, bool /*relative*/) {
        return false;
    }
    virtual bool IsSequence() const { return false; }

  protected:
    double Progress(int64_t loop, double p) const {
        return loopType == LoopType::Yoyo && (loop & 1) ? 1 - p : p;
    }
    double Eased(int64_t loop, double p) const { return ease.Evaluate(Progress(loop, p)); }
    int64_t IncrementalPasses(int64_t loop) const { return loopType == LoopType::Incremental ? loop : 0; }

  private:
    void RewindState();
    void Finish(bool fire);
    bool Call(const std::function<void()>& fn) {
        if (fn) fn();
        return killed;
    }
};

// Arithmetic per value kind.
template <class T>
struct ValueOps {
    static T Mix(const T& base, const T& change, double e) { return base + change * static_cast<float>(e); }
    static T Times(const T& change, int64_t n) { return change * static_cast<float>(n); }
    static T Round(const T& v) { return v; }
};
template <>
struct ValueOps<float> {
    static float Mix(float base, float change, double e) { return base + change * static_cast<float>(e); }
    static float Times(float change, int64_t n) { return change * static_cast<float>(n); }
    static float Round(float v) { return std::round(v); }
};
template <>
struct ValueOps<double> {
    static double Mix(double base, double change, double e) { return base + change * e; }
    static double Times(double change, int64_t n) { return change * static_cast<double>(n); }
    static double Round(double v) { return std::round(v); }
};
template <>
struct ValueOps<int> {
    static int Mix(int base, int change, double e) {
        return static_cast<int>(std::lround(base + change * e));
    }
    static int Times(int change, int64_t n) { return static_cast<int>(change * n); }
    static int Round(int v) { return v; }
};
template <>
struct ValueOps<Vector2> {
    static Vector2 Mix(Vector2 base, Vector2 change, double e) {
        return base + change * static_cast<float>(e);
    }
    static Vector2 Times(Vector2 change, int64_t n) { return change * static_cast<float>(n); }
    static Vector2 Round(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};
template <>
struct ValueOps<Vector3> {
    static Vector3 Mix(Vector3 base, Vector3 change, double e) {
        return base + change * static_cast<float>(e);
    }
    static Vector3 Times(Vector3 change, int64_t n) { return change * static_cast<float>(n); }
    static Vector3 Round(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

// Numeric start values may be given in any arithmetic type (From(0) on a float tween).
template <class T>
bool ConvertValue(const void* value, const std::type_info& type, T& out) {
    if (type == typeid(T)) {
        out = *static_cast<const T*>(value);
        return true;
    }
    if constexpr (std::is_arithmetic_v<T>) {
        if (type == typeid(int)) return out = static_cast<T>(*static_cast<const int*>(value)), true;
        if (type == typeid(float)) return out = static_cast<T>(*static_cast<const float*>(value)), true;
        if (type == typeid(double)) return out = static_cast<T>(*static_cast<const double*>(value)), true;
    }
    return false;
}

// A getter/setter pair driven from start to end.
template <class T>
class ValueTweener final : public TweenCore {
  public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endInput{};

    void Startup() override {
        if (m_Locked) return;
        m_Start = getter();
        m_End = relative ? m_Start + endInput : endInput;
        m_Change = m_End - m_Start;
    }
    void Render(int64_t loop, double p, bool) override {
        T base = m_Start + ValueOps<T>::Times(m_Change, IncrementalPasses(loop));
        T v = ValueOps<T>::Mix(base, m_Change, Eased(loop, p));
        setter(snapping ? ValueOps<T>::Round(v) : v);
    }
    void From(bool rel) override {
        if (!TargetAlive()) return;
        T cur = getter();
        Lock(rel ? cur + endInput : endInput, cur);
    }
    bool FromValue(const void* value, const std::type_info& type, bool rel) override {
        T from{};
        if (!ConvertValue(value, type, from)) return false;
        if (!TargetAlive()) return true;
        T cur = getter();
        Lock(rel ? cur + from : from, relative ? cur + endInput : endInput);
        return true;
    }
    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
    }

  private:
    void Lock(const T& from, const T& to) {
        m_Start = from;
        m_End = to;
        m_Change = to - from;
        m_Locked = true;
        setter(snapping ? ValueOps<T>::Round(from) : from);
    }
    T m_Start{}, m_End{}, m_Change{};
    bool m_Locked = false;
};

// Rotations, by Euler angles or by adding about axes.
class RotationTweener final : public TweenCore {
  public:
    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    Vector3 endEuler;
    RotateMode mode = RotateMode::Fast;

    void Startup() override;
    void Render(int64_t loop, double p, bool) override;
    void Release() override;

  private:
    Quaternion m_StartRotation;
    Vector3 m_StartEuler, m_Change;
};

// A value computed from the start value and the progress: shakes, punches, jumps and paths.
// `prepare` runs once the start value is known; `evaluate` gets (start, eased, linear progress).
template <class T>
class OffsetTweener final : public TweenCore {
  public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    std::function<void(const T&)> prepare;
    std::function<T(const T&, double, double)> evaluate;

    void Startup() override {
        m_Start = getter();
        if (prepare) prepare(m_Start);
    }
    void Render(int64_t loop, double p, bool) override {
        double linear = Progress(loop, p);
        T v = evaluate(m_Start, ease.Evaluate(linear), linear);
        setter(snapping ? ValueOps<T>::Round(v) : v);
    }
    void Release() override {
        TweenCore::Release();
        getter = nullptr;
        setter = nullptr;
        prepare = nullptr;
        evaluate = nullptr;
    }

  private:
    T m_Start{};
};

// Registers a new tween with the manager and hands out its handle.
Tween Launch(std::shared_ptr<TweenCore> core);

}  // namespace Engine::detail
