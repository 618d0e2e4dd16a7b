#pragma once
// The continue button of a talk. A tap elsewhere on the screen never presses it.
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StoryButton.h"
#include "story/StoryUI.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StoryButtonUI : public StoryUI {
  public:
    std::string button = "Button";     // design name
    std::string text = "Button/Text";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void Show(const StoryButton& storyButton, std::function<void()> clickAction);
    void HandleClick();
    bool isClickable() const { return m_IsClickable; }  // design name

  private:
    Engine::Button* m_Button = nullptr;
    Engine::Image* m_Image = nullptr;
    Engine::Text* m_Text = nullptr;
    std::function<void()> m_ClickAction;
    bool m_IsClickable = false;
    Engine::Sequence m_FadeSequence;
};

}  // namespace DrelkGame
