#pragma once
// One chat message: the sender's avatar, a text with inline emoji or a picture, a bubble sized to
// its text with the side's sprite and tint, and for the player's own messages a delivery hint
// ("Read", "Send Failed", "Not Delivered") two seconds after the bubble shows.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIColor.h"
#include "story/phone/StoryMessage.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StoryMsgTalkUI : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }

    // design names: sprites, colours, the template's parts and sizes
    std::string SendFailedSprite = "Story/Art/Phone:hint_failed";
    std::string NotDeliveredSprite = "Story/Art/Phone:hint_undelivered";
    std::string selectImg = "Story/Art/Phone:bubble_paid";
    std::string normalImg = "Story/Art/Phone:bubble_other";
    std::string bg_msg_self_white = "Story/Art/Phone:bubble_self";
    Engine::Color GrayTextColor{0.55f, 0.53f, 0.6f, 1};
    Engine::Color RedTextColor{0.9f, 0.22f, 0.3f, 1};
    std::string Avatar = "Avatar";
    std::string ContentRect = "Bubble";
    std::string ContentTxt = "Bubble/Text";
    std::string HintTxt = "Hint/Text";
    std::string ContentImg = "Bubble/Picture";
    std::string HintIcon = "Hint/Icon";
    float horizontalPadding = 20;
    float verticalPadding = 20;
    float maxContentWidth = 166;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(const StoryMessageTalk* talk);
    void UpdateText(const std::string& str, bool isSelf, int32_t id);
    void Show();
    bool ShouldShowHint() const;

    const StoryMessageTalk* TalkData() const { return m_Talk; }  // design name
    Engine::Text* contentText() const { return m_Text; }
    Engine::Image* bubbleImage() const { return m_Bubble; }
    Engine::Text* hintText() const { return m_HintTxt; }

  private:
    void SetLabel(const std::string& text);
    void LayEmoji(const std::string& text);
    // The label's preferred size for `content`, its bubble fitting the lines as they are laid out.
    Engine::Vector2 MeasureLabel(const std::string& content) const;
    Engine::Coroutine ShowHintDelayed();

    Engine::Image* m_Avatar = nullptr;
    Engine::RectTransform* m_ContentRect = nullptr;
    Engine::Image* m_Bubble = nullptr;
    Engine::Text* m_Text = nullptr;
    Engine::Text* m_HintTxt = nullptr;
    Engine::Image* m_Picture = nullptr;
    Engine::Image* m_HintIcon = nullptr;
    const StoryMessageTalk* m_Talk = nullptr;
    Engine::Sequence m_Fade;
};

}  // namespace DrelkGame
