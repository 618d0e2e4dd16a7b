#pragma once
// A short lightning bolt: after a short wait it grows from a start point to an end point beside
// its object in jagged, accelerating steps, brightens and widens, then thins, fades and vanishes.
// When it reaches its end it lights the outline of its tile. The bolt is drawn by a line renderer
// in world space; its gradient's alpha keys carry the fading.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class LineRenderer;
}

namespace DrelkGame {

class Flash : public Engine::MonoBehaviour {
  public:
    // design names
    bool autoStart = false;
    // A path below this object to the component that switches the tile's outline.
    std::string tileOutline;
    Engine::Vector3 startPos{1, 0, 0};
    Engine::Vector3 endPos{-1, 0, 0};
    // A path below this object to the line renderer; empty for this object's own.
    std::string lineRenderer;
    int pointNumber = 5;
    float widthMultiplier = 1;
    int normalPhaseCount = 15;
    int endPhaseCount = 3;
    float offset = 0.1f;
    float delay = 0.1f;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnDisable() override;
    // Starts a bolt; two in a row run side by side on the same line.
    void Show();
    Engine::LineRenderer* Line() const;

  private:
    Engine::Coroutine Bolt();
    void LineAlpha(float alpha);
    void TipAlpha(float alpha);
};

}  // namespace DrelkGame
