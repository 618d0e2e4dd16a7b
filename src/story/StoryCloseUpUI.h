#pragma once
// A close-up: a larger picture placed freely on the screen, entering by a fade, a move or a scale.
// The talk screen makes one per character from a template and keeps it for a number of talks.
#include <functional>
#include <string>

#include "story/StoryForeground.h"
#include "story/StoryUI.h"

namespace Engine {
class Image;
class RawImage;
}  // namespace Engine

namespace DrelkGame {

class StoryCloseUpUI : public StoryUI {
  public:
    // design names
    std::string image = "Image";
    std::string mask = "Mask";
    std::string undertake = "Mask/Undertake";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void Show(const StoryForeground* foreground, bool animation);
    void Hide(std::function<void()> endAction);
    // Drawing order among the close-ups.
    void SetOrder(int order);
    int order() const { return m_Order; }  // design name

    Engine::Image* picture() const { return m_Image; }
    float GetScreenHeightRatio();

  private:
    void Finish(const std::function<void()>& endAction);

    Engine::Image* m_Image = nullptr;
    Engine::GameObject* m_Mask = nullptr;
    Engine::RawImage* m_Undertake = nullptr;
    Engine::RectTransform* m_Rect = nullptr;
    const StoryForeground* m_Foreground = nullptr;
    float m_ScreenHeightRatio = -1;
    int m_Order = 0;
};

}  // namespace DrelkGame
