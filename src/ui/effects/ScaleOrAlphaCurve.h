#pragma once
// Drives its scale (or the alpha of its graphic) by a curve, run after run with a pause before
// each, while shown.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "ui/effects/UiCurve.h"

namespace Engine {
class Graphic;
}

namespace DrelkGame {

class ScaleOrAlphaCurve : public Engine::MonoBehaviour {
  public:
    // design names
    bool isAlpha = false;
    UiCurve curve;
    float animationDelay = 0;
    float curveOffset = 0;
    float curveMultiple = 1;
    float duration = 1;
    float interval = 0.5f;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void StartAnim();
    void Stop();

  private:
    void Step(float t);
    Engine::Sequence m_Sequence;
    Engine::Ref<Engine::Graphic> m_Graphic;
};

}  // namespace DrelkGame
