#pragma once
// The chat inside the phone screens: a header (name, avatar, handle), one bubble per message, the
// first few shown at once and the rest played one by one. The other side types (dots, then the
// text), the player's own messages wait for a tap on the send option, and a choice offers a paid
// reply (diamonds) and a free one; the message after a choice may answer the chosen one. At the end
// the screen is called back at once or by a confirm button.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Sequence.h"
#include "story/phone/StoryMessage.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StoryTalk;

class StoryMsgTalkUI;

class StoryMsgContentUI : public Engine::MonoBehaviour {
  public:
    static constexpr float ScrollDuration = 0.4f;  // design name
    static constexpr const char* kNotEnoughDiamonds = "Not enough diamonds!";

    bool WantsUpdates() const override { return false; }
    // design names: the template's parts
    std::string AccountTxt = "Header/Account";
    std::string NameTxt = "Header/Name";
    std::string ButtonText = "Confirm/Text";
    std::string ConfirmBtn = "Confirm";
    std::string AvatarImg = "Header/Avatar";
    std::string OpponentMsgPrefab = "Templates/Opponent";
    std::string MyMsgPrefab = "Templates/Mine";
    std::string TalkListContentRect = "List/Content";
    std::string selectStrText1 = "Select/Choice/Up/Text";
    std::string selectStrText2 = "Select/Down/Text";
    std::string selectDiamondText = "Select/Choice/Up/Price";
    std::string selectObj = "Select";
    std::string selectUI = "Select/Choice";
    std::string bgObj = "InputBar";
    std::string upButton = "Select/Choice/Up";
    std::string downButton = "Select/Down";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(const StoryMessage* storyMessage);
    void StartPlay(std::function<void()> endAction);
    void OnSelectUpBtn();
    void OnSelectDownBtn();

    bool isWaiting() const { return m_IsWaiting; }  // design names
    const std::vector<StoryMsgTalkUI*>& talkUIList() const { return m_TalkUIs; }
    // True while a reply or a send is offered and an option takes a tap.
    bool optionsLive() const { return m_OptionsLive; }
    static std::string GetReplyContent(const StoryMessageTalk& data, int32_t id);

  private:
    Engine::Coroutine PlayConversation(std::function<void()> endAction);
    Engine::Coroutine PlayTypingDots(std::string text);
    void ApplyChoice(int pos);
    void ShowConfirmButton();
    void ShowOptions(bool choice);
    void OpenDiamondBar();
    void CloseDiamondBar();
    void HideOptions();
    void SetOption(Engine::Text* label, const std::string& text);
    const StoryMessageTalk* Current() const;

    Engine::Text* m_Account = nullptr;
    Engine::Text* m_Name = nullptr;
    Engine::Text* m_ButtonText = nullptr;
    Engine::Button* m_Confirm = nullptr;
    Engine::Image* m_Avatar = nullptr;
    Engine::GameObject* m_Opponent = nullptr;
    Engine::GameObject* m_Mine = nullptr;
    Engine::RectTransform* m_Content = nullptr;
    Engine::Text* m_Option1 = nullptr;
    Engine::Text* m_Option2 = nullptr;
    Engine::Text* m_Price = nullptr;
    Engine::GameObject* m_Select = nullptr;
    Engine::GameObject* m_SelectChoice = nullptr;
    Engine::GameObject* m_Bg = nullptr;

    const StoryMessage* m_Data = nullptr;
    std::vector<StoryMsgTalkUI*> m_TalkUIs;
    StoryMsgTalkUI* m_Current = nullptr;
    // The talk that shows this chat and the place of the offered choice in it: a paid reply is
    // kept under them, so a chat that starts over after a restart does not charge it again.
    const StoryTalk* m_Talk = nullptr;
    size_t m_ChoiceIndex = 0;
    bool m_BarOpen = false;
    int32_t m_SelectedContentId = 0;
    bool m_IsWaiting = false;
    bool m_OptionsLive = false;
    bool m_ChoiceOpen = false;
    Engine::Sequence m_Tween;
};

}  // namespace DrelkGame
