#pragma once
#include "engine/core/MonoBehaviour.h"
#include "ui/effects/UiCurve.h"

namespace DrelkGame {

// Pops its element in once on Show: from almost nothing to full size along a curve while its
// canvas group fades in.
class ScaleAndFade : public Engine::MonoBehaviour {
  public:
    float delayTime = 0, scaleTime = 0, fadeTime = 0;  // design name
    UiCurve scaleCurve;                                // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Show();
};

}  // namespace DrelkGame
