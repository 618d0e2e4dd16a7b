#pragma once
// The dialog bubble: the line of the current talk with the speaker's name on a name plate, in a
// speech, thought, narrator or phone-call style. It fades in, grows to the height of the text,
// types the line and then shows a small tap-to-continue tip. A tap while typing shows the whole
// line; the next tap goes past the bubble to the talk screen.
//
// Template fields: the parts are paths below the bubble, the sprites are sprite keys.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "story/StoryDialog.h"
#include "story/StoryTalk.h"
#include "story/StoryUI.h"

namespace Engine {
class Graphic;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class Typewriter;

class StoryDialogUI : public StoryUI {
  public:
    static constexpr float kCollapsedHeight = 100;
    static constexpr float kTextPadding = 98;
    static constexpr float kNoChoicePadding = 17;
    static constexpr float kNameX = 81;
    static constexpr float kVerticalOffset = -11;
    static constexpr float kStartWidth = 339;
    static constexpr float kStartHeight = 220;
    static constexpr Engine::Color kNarratorLineColor{1.0f, 0.96f, 0.88f, 1};

    // design names
    std::string bgRT = "Bg";
    std::string bgImg = "Bg";
    std::string characterName = "Name";
    std::string content = "Content";
    std::string speakDialogSprite;
    std::string thinkDialogSprite;
    std::string narratorDialogSprite;
    std::string nameBgSprite;
    std::string SkipIconBtn = "SkipIcon";
    std::string SkipTextBtn = "SkipText";
    std::string nameBg = "NameBg";
    std::string bubble = "Bubble";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void ShowContent(const StoryDialog* contentText, const std::string& name,
                     StoryTalk::TalkPosition position, bool withShowingAnimation, bool hasSelections,
                     std::function<void()> endAction);
    void HideContent(std::function<void()> endAction);
    bool HandleSelfClick(const ClickArgs* args) override;

    bool isTyping() const { return m_IsTyping; }  // design name
    Typewriter* typewriter() const { return m_Content; }
    Engine::RectTransform* ownRect() const { return m_Rect; }
    float GetContentHeight(const std::string& line) const;

  private:
    void ShowDialogContent(const StoryDialog* contentText, std::function<void()> endAction);
    void OnTypingFinished();
    void ShowTapToContinueTip(bool show, StoryDialog::TapToContinueTipsType type);
    float GetTextWidth(Engine::Text* text) const;

    Engine::RectTransform* m_Rect = nullptr;
    Engine::GameObject* m_BgRT = nullptr;
    Engine::Image* m_BgImg = nullptr;
    Engine::Text* m_CharacterName = nullptr;
    Typewriter* m_Content = nullptr;
    Engine::Image* m_SkipIcon = nullptr;
    Engine::Text* m_SkipText = nullptr;
    Engine::Image* m_NameBg = nullptr;
    Engine::Image* m_Bubble = nullptr;
    std::vector<Engine::Graphic*> m_BubbleDots;
    Engine::Color m_LineColor;  // the template's, taken before the first line
    bool m_LineColorKnown = false;
    std::shared_ptr<Engine::Sprite> m_Speak, m_Think, m_Narrator, m_NamePlate;

    const StoryDialog* m_CurrentDialog = nullptr;
    Engine::Sequence m_ShowSequence;
    Engine::Sequence m_TipSequence;
    bool m_IsTyping = false;
    std::function<void()> m_TypingEndAction;
    bool m_HasSelections = false;
};

}  // namespace DrelkGame
