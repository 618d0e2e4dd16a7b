/*
 * Plays a curve over and over on either the transform's scale or the graphic's alpha. OnEnable
 * clears what was running and schedules StartAnim after animationDelay; StartAnim builds a looping
 * sequence whose tween feeds curve times to Step, which writes the value.
 */
#include "ui/effects/ScaleOrAlphaCurve.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/effects/UiCurve.h"

namespace DrelkGame {

void ScaleOrAlphaCurve::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("isAlpha", isAlpha);
    curve.Reflect(v, "curve");
    v.Field("animationDelay", animationDelay);
    v.Field("curveOffset", curveOffset);
    v.Field("curveMultiple", curveMultiple);
    v.Field("duration", duration);
    v.Field("interval", interval);
}

void ScaleOrAlphaCurve::OnEnable() {
    Stop();
    Engine::Ref<ScaleOrAlphaCurve> self(this);
    Invoke(
        [self] {
            if (self) self->StartAnim();
        },
        animationDelay);
}

void ScaleOrAlphaCurve::StartAnim() {
    // Fewer than two keys leave no stretch of curve to walk, so nothing starts.
    if (curve.keyCount() < 2) return;
    if (isAlpha) {
        m_Graphic = GetComponent<Engine::Graphic>();
        if (!m_Graphic) return;
    }
    Engine::Ref<ScaleOrAlphaCurve> self(this);
    // The walk covers the curve up to its last key in duration seconds, whatever that key's time:
    // a curve ending at 2 with a duration of 1 plays at double pace on average.
    const float end = curve.lastTime();
    m_Sequence = Engine::Sequence::Create();
    // Inside the loop, so the pause comes before every round, on top of the one-time
    // animationDelay.
    m_Sequence.AppendInterval(interval);
    // No ease of its own: the library's default shapes the walk along the curve.
    m_Sequence.Append(Engine::Tween::Value(0.0f, end, duration, [self](float t) {
                          if (self) self->Step(t);
                      }).SetEase(Engine::Tween::Defaults().ease));
    m_Sequence.SetLoops(-1, Engine::LoopType::Restart);
    m_Sequence.SetTarget(this);
}

void ScaleOrAlphaCurve::Step(float t) {
    const float v = curve.Evaluate(t);
    if (isAlpha) {
        if (!m_Graphic) return;
        Engine::Color c = m_Graphic->color();
        // Alpha takes the curve's value as it is; curveMultiple and curveOffset apply to scale
        // alone.
        c.a = v;
        m_Graphic->SetColor(c);
        return;
    }
    // A curve value of 1 with a multiple of 0.2 and an offset of 0.9 gives a scale of 1.1.
    const float s = v * curveMultiple + curveOffset;
    transform()->SetLocalScale({s, s, s});
}

// Cancels a start still waiting on its delay as well as the running sequence; otherwise a quick
// disable and enable could leave two starts pending.
void ScaleOrAlphaCurve::Stop() {
    CancelInvoke();
    m_Sequence.Kill(false);
    Engine::Tween::KillTarget(transform());
    if (m_Graphic) Engine::Tween::KillTarget(m_Graphic.get());
}

}  // namespace DrelkGame
