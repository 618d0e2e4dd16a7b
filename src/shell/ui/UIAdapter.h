#pragma once
// Sets a canvas scaler's width-or-height match from the screen's shape once, on its first frame:
// a screen relatively taller than the reference matches width, a wider one moves toward height.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {
class Canvas;
}

namespace DrelkGame {

class UIAdapter : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    // clamp(refHeight / refWidth - height / width - m_MatchFactor, 0, 1).
    void Adapter();
    static float MatchFor(Engine::Vector2 referenceResolution, int width, int height, float matchFactor);

    Engine::CanvasScaler::ScreenMatchMode m_ScreenMatchMode() const;  // design name
    float Match() const;
    // The reference height over the canvas's height in canvas units.
    float ScaleWithHeight() const;

    float m_MatchFactor = 0.1f;

  private:
    Engine::CanvasScaler* m_scaler = nullptr;  // design name
    Engine::Canvas* m_canvas = nullptr;        // design name
};

}  // namespace DrelkGame
