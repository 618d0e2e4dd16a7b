#pragma once
// The goal-complete word picture: shown at full strength, it fades out with a smooth step.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace DrelkGame {

class EncourgeText : public Engine::MonoBehaviour {  // design name
  public:
    enum class EncourgeType { goalComplete = 0 };  // design name
    static constexpr float kFadeTime = 0.5f;

    static EncourgeText* Create(Engine::Transform* parent);

    void Awake() override;
    void OnEnable() override;
    bool WantsUpdates() const override { return false; }

    void SetEncourgeType(EncourgeType type);                                     // design name
    std::shared_ptr<Engine::Sprite> GetEncourgeSprite(EncourgeType type) const;  // design name
    void StartAnimation();

    Engine::Image* encourgeImage = nullptr;              // design name
    std::shared_ptr<Engine::Sprite> goalCompleteSprite;  // design name

  private:
    Engine::Coroutine FadeTo(float target, float time);
};

}  // namespace DrelkGame
