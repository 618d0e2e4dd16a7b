#pragma once
// The message phone screens: a phone that receives a message (the frame comes in, shaking twice
// with a vibration when the data asks, then the wallpaper, time and date, the incoming bubble and
// the receive button), then the chat (StoryMsgContentUI) that plays the conversation; when the chat
// is over the screen ends its talk. StoryInsChatUI is the social network twin: it places the phone
// by the canvas height, names the sender "[target]name", shows no avatar and fades every graphic.
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StoryPrefabUI.h"
#include "story/phone/StoryMessage.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StoryMsgContentUI;

enum class ChatPhase : int32_t { Start = 0, Receive = 1, Talk = 2, End = 3 };

class StoryMessageUI : public StoryPrefabUI {
  public:
    // The phone's default vibration; tests count it.
    static std::function<void()> Vibrate;

    // design names: the template's parts
    std::string ReceivePart = "Receive";
    std::string PhoneHold = "Receive/Phone";
    std::string PhoneBg = "Receive/Phone/Wallpaper";
    std::string TimeText = "Receive/Phone/Time";
    std::string DateText = "Receive/Phone/Date";
    std::string MsgBubbleRect = "Receive/Phone/Bubble";
    std::string BubbleName = "Receive/Phone/Bubble/Name";
    std::string BubbleAvatar = "Receive/Phone/Bubble/Avatar";
    std::string BubbleContent = "Receive/Phone/Bubble/Text";
    std::string BubbleFrom = "Receive/Phone/BubbleFrom";
    std::string receiveMsgBtn = "Receive/Phone/ReceiveButton";
    std::string receiveMsgBtnText = "Receive/Phone/ReceiveButton/Text";
    std::string TalkPart = "Talk";
    std::string ContentUI = "Talk/Chat";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void StartPrefab(const StoryTalk* storyTalk, const StoryTalk* lastTalk,
                     std::function<void()> endAction) override;
    void EndPrefab(const StoryTalk* storyTalk, const StoryTalk* nextTalk,
                   std::function<void()> endCompletedAction) override;
    void TestNextStatus() { SetMsgStatus(static_cast<ChatPhase>(static_cast<int>(m_Phase) + 1)); }

    ChatPhase msgStatus() const { return m_Phase; }  // design name
    StoryMsgContentUI* contentUI() const { return m_Content; }
    Engine::Button* receiveButton() const { return m_ReceiveBtn; }

  protected:
    // What the social twin changes.
    virtual bool Social() const { return false; }

  private:
    void SetMsgStatus(ChatPhase msgStatus);
    void ShowReceiveMsgPart();
    void ShowPhone_ReceiveMsgPart();  // design names
    void ShowBubble_ReceiveMsgPart();
    void HideReceiveMsgPart(std::function<void()> endAction);
    void ShowTalkPart();
    void Fade(Engine::Sequence& seq, Engine::GameObject* root, bool in);

    Engine::GameObject* m_Receive = nullptr;
    Engine::Image* m_PhoneHold = nullptr;
    Engine::Image* m_PhoneBg = nullptr;
    Engine::Text* m_Time = nullptr;
    Engine::Text* m_Date = nullptr;
    Engine::RectTransform* m_Bubble = nullptr;
    Engine::Text* m_BubbleName = nullptr;
    Engine::Image* m_BubbleAvatar = nullptr;
    Engine::Text* m_BubbleContent = nullptr;
    Engine::RectTransform* m_BubbleFrom = nullptr;
    Engine::Button* m_ReceiveBtn = nullptr;
    Engine::Text* m_ReceiveBtnText = nullptr;
    Engine::GameObject* m_Talk = nullptr;
    StoryMsgContentUI* m_Content = nullptr;

    ChatPhase m_Phase = ChatPhase::Start;
    const StoryMessage* m_Data = nullptr;
    std::function<void()> m_EndAction;
    bool m_ReceiveListening = false;
    Engine::Sequence m_Sequence;
    Engine::Sequence m_Side;
};

class StoryInsChatUI : public StoryMessageUI {
  protected:
    bool Social() const override { return true; }
};

}  // namespace DrelkGame
