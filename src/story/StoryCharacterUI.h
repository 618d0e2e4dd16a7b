#pragma once
// The stage character of a talk: its status picture (or its undertake figure) standing at the left
// or right edge beside the dialog bubble. It slides in from beyond the edge while growing and
// slides back out.
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StoryDialog.h"
#include "story/StoryForeground.h"
#include "story/StoryTalk.h"
#include "story/StoryUI.h"

namespace Engine {
class Image;
}

namespace DrelkGame {

class StoryCharacterUI : public StoryUI {
  public:
    static constexpr float kStartY = 40;
    static constexpr float kOutMargin = 62.5f;
    static constexpr float kUndertakeNormal = 56;
    static constexpr float kUndertakePhoneCall = 94;
    static constexpr float kEdgeMargin = 12;
    static constexpr float kBaseY = 71;

    // design names
    std::string characterImage = "Image";
    std::string undertakeObj = "Undertake";
    std::string undertakeMaskRect = "Undertake/Mask";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void Show(const StoryForeground& foreground, const StoryDialog* dialog, StoryTalk::TalkPosition position,
              std::function<void()> endAction, bool withAnimation);
    void Hide(StoryTalk::TalkPosition position, std::function<void()> endAction);

    Engine::Image* image() const { return m_Image; }  // design name
    float startY() const { return m_StartY; }         // design name

  private:
    Engine::Image* m_Image = nullptr;
    Engine::GameObject* m_Undertake = nullptr;
    Engine::RectTransform* m_UndertakeMask = nullptr;
    Engine::Sequence m_MotionSequence;
    float m_StartY = 0;
};

}  // namespace DrelkGame
