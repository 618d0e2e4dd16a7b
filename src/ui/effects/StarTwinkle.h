#pragma once
// Twinkles a star (or, without one, its own element by scale only): out to the end values and
// back, then a pause, without end.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
}

namespace DrelkGame {

class StarTwinkle : public Engine::MonoBehaviour {
  public:
    // design names
    float animationDelay = 0;
    // A path below this object; empty: the element itself twinkles by scale.
    std::string starImage;
    float startAlpha = 0.5f, endAlpha = 1;
    float startScale = 0.5f, endScale = 1;
    float duration = 1, interval = 1;
    Engine::Ease ease = Engine::Ease::InOutSine;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void StartAnim();

  private:
    Engine::Image* Star() const;
    Engine::Sequence m_Sequence;
};

}  // namespace DrelkGame
