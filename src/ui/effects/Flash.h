#pragma once
// A short lightning bolt: after a short wait it grows from a start point to an end point beside
// its object in jagged, accelerating steps, brightens and widens, then thins, fades and vanishes.
// When it reaches its end it lights the outline of its tile.
//
// The bolt is a line of world points with a width factor and alpha keys (`line`); the engine has
// no line renderer yet, so whatever draws lines reads it from there.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

// A tile outline that a bolt can light (the mesh effects' outline switch implements it).
class IOutlineSwitch {
  public:
    virtual ~IOutlineSwitch() = default;
    virtual void SetOutline(bool on) = 0;
};

struct FlashLine {
    std::vector<Engine::Vector3> positions;  // the point count is positions.size()
    float widthMultiplier = 1;
    std::vector<float> alphaKeys{1, 1};  // along the line; the last is the tip
};

class Flash : public Engine::MonoBehaviour {
  public:
    bool autoStart = false;
    // A path below this object to the component that switches the tile's outline.
    std::string tileOutline;
    Engine::Vector3 startPos{1, 0, 0};
    Engine::Vector3 endPos{-1, 0, 0};
    int pointNumber = 5;
    float widthMultiplier = 1;
    int normalPhaseCount = 15;
    int endPhaseCount = 3;
    float offset = 0.1f;
    float delay = 0.1f;

    FlashLine line;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnDisable() override { line.positions.clear(); }
    // Starts a bolt; two in a row run side by side on the same line.
    void Show();

  private:
    Engine::Coroutine Bolt();
    void LineAlpha(float alpha);
    void TipAlpha(float alpha);
};

}  // namespace DrelkGame
