#pragma once
// Fades every image and sprite beneath it (the active ones when it was created) from `startValue`
// to `endValue`, each keeping its colour.
#include <vector>

#include "engine/core/Object.h"
#include "ui/effects/TweenComponent.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace DrelkGame {

class TweenAlpha : public TweenComponent {
  public:
    float startValue = 0, endValue = 0;  // design name
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Play() override;
    void Stop() override;

  private:
    std::vector<Engine::Ref<Engine::Image>> m_Images;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_Sprites;
    std::vector<Engine::Tween> m_Fades;
};

}  // namespace DrelkGame
