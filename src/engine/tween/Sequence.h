#pragma once
// A timeline of tweens, intervals and callbacks played as one tween. Added tweens belong to the
// sequence from then on: their delay becomes a gap before them, they loop within their slot (a
// tween looping without end plays once), and they are controlled only through the sequence.
//
//   Sequence s = Sequence::Create();
//   s.Append(Tweens::Scale(t, 1.08f, 0.2f)).Append(Tweens::Scale(t, 1.0f, 0.1f));
//   s.Insert(0.1f, fade).AppendCallback([] { ... }).SetLoops(-1);
//
// Timing: Append places at the current end, Join at the start of the last thing added, Insert at a
// given time; Prepend and PrependInterval shift everything already in by their length. A sequence
// plays like any new tween (first step in the next tween phase), eases linearly unless told
// otherwise, and can only be built before that first step. Each pass of a restarting loop first
// puts its tweens back to their start values; callbacks fire when the playhead passes their time
// going forward (so a callback at 0 fires at the start of every pass). Incremental loops of a
// sequence restart like Restart.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // An empty callback still takes its place (a timed no-op).
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    // The tween settings, returning the sequence for chaining.
    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
        Tween::SetEase(ease, overshootOrAmplitude, period);
        return *this;
    }
    Sequence& SetEase(const AnimationCurve& curve) {
        Tween::SetEase(curve);
        return *this;
    }
    Sequence& SetEase(std::function<float(float)> ease) {
        Tween::SetEase(std::move(ease));
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetLoops(int loops, LoopType type) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetLoops(int loops) {
        Tween::SetLoops(loops);
        return *this;
    }
    Sequence& SetId(TweenId id) {
        Tween::SetId(std::move(id));
        return *this;
    }
    Sequence& SetTarget(Ref<Object> target) {
        Tween::SetTarget(std::move(target));
        return *this;
    }
    Sequence& SetUpdate(bool realTime) {
        Tween::SetUpdate(realTime);
        return *this;
    }
    Sequence& SetAutoKill(bool autoKill = true) {
        Tween::SetAutoKill(autoKill);
        return *this;
    }
    Sequence& OnStart(std::function<void()> fn) {
        Tween::OnStart(std::move(fn));
        return *this;
    }
    Sequence& OnUpdate(std::function<void()> fn) {
        Tween::OnUpdate(std::move(fn));
        return *this;
    }
    Sequence& OnStepComplete(std::function<void()> fn) {
        Tween::OnStepComplete(std::move(fn));
        return *this;
    }
    Sequence& OnComplete(std::function<void()> fn) {
        Tween::OnComplete(std::move(fn));
        return *this;
    }
    Sequence& OnKill(std::function<void()> fn) {
        Tween::OnKill(std::move(fn));
        return *this;
    }

  private:
    explicit Sequence(Tween t) : Tween(std::move(t)) {}
};

}  // namespace Engine
