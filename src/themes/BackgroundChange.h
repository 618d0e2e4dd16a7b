#pragma once
// The tile scene's board background: when it starts it shows the selected background's picture,
// sized to cover the screen with its aspect kept (the overflow is cut). On a UI image the size
// follows the canvas; on a world sprite FitToView scales it over the camera's view.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class Image;
}

namespace DrelkGame {

class BackgroundChange : public Engine::MonoBehaviour {
  public:
    Engine::Image* background = nullptr;

    // The size that covers a canvas of `canvas` pixels at `scaleFactor` with a picture of
    // `picture` pixels, keeping the picture's aspect.
    static Engine::Vector2 CoverSize(Engine::Vector2 picture, Engine::Vector2 canvas, float scaleFactor);

    void Start() override;
    bool WantsUpdates() const override { return false; }
    // World sprite: scales it to cover a view of that size in world units.
    void FitToView(float viewWidth, float viewHeight);

  private:
    Engine::Vector2 m_View{0, 0};
};

}  // namespace DrelkGame
