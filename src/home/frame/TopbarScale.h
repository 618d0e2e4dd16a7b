#pragma once
// Scales the top bar up on screens wider than 1 : 2, so its counters keep their size against the
// canvas, which matches the screen's height.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class TopbarScale : public Engine::MonoBehaviour {
  public:
    float baseScale = 1.0f;  // design name

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void Start() override;

    // The bar's scale for a screen: baseScale / min(height / width * 0.5, 1).
    static float ScaleFor(float baseScale, int width, int height);

  private:
    void TakeBase();
    bool m_HasBase = false;
};

}  // namespace DrelkGame
