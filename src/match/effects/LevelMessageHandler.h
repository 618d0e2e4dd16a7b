#pragma once
// The tile game scene's message banner, which fades in, holds and fades out, and the dark mask
// behind the victory banner.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class LevelMessageHandler : public Engine::MonoBehaviour {
  public:
    static constexpr float kMaskAlpha = 218.0f / 255.0f;
    static constexpr float kMaskHold = 3.5f;
    static constexpr float kMaskFade = 0.4f;
    static constexpr float kDefaultDuration = 2.0f;

    static LevelMessageHandler* Instance();
    // A handler with its banner and mask under `parent` (the scene's effects canvas).
    static LevelMessageHandler* Create(Engine::Transform* parent);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    void ShowMask();
    void DoFadeColor();
    void ShowMessage(const std::string& text);
    void ShowMessage(const std::string& text, float duration);
    // The colour is not used: messages always show in the banner's orange.
    void ShowMessage(const std::string& text, float duration, Engine::Color color);
    void Reset();

    // design names
    Engine::Text* messageText = nullptr;
    Engine::Image* backgroundImage = nullptr;
    Engine::Image* mask = nullptr;
    std::string currentText;

  private:
    Engine::Coroutine MessageFade(float duration);
    void ApplyAlpha(float t);
};

}  // namespace DrelkGame
