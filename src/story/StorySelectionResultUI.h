#pragma once
// The short line shown beside the speaker after a paid choice: it grows in, holds and drifts up
// while fading.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StorySelectionResultUI : public Engine::MonoBehaviour {
  public:
    // design names
    std::string text = "Text";
    Engine::Vector2 hideAnchoredPos{0, 40};
    float showInterval = 0.6f;
    float hideInterval = 0.6f;
    float stayInterval = 0.6f;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void ShowText(const std::string& content, int contentId);

  private:
    Engine::Text* m_Text = nullptr;
    Engine::CanvasGroup* m_Group = nullptr;
};

}  // namespace DrelkGame
