#pragma once
// The phone call overlay: an incoming call (reject and answer icons) or an outgoing one (reject
// alone). In its first talk it fades in and a tap ends that talk; from the second talk on it is
// connected (an incoming call plays its answer animation) and takes no taps; it goes after
// `talkNum` talks.
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StoryPendantUI.h"
#include "story/phone/StoryPendants.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StoryPhoneCallUI : public StoryPendantUI {
  public:
    static constexpr float IconOffsetX = 54.0f;  // design name

    // design names
    std::string phoneBgImg = "Bg";
    std::string avatarImg = "Avatar";
    std::string nameTxt = "Name";
    std::string leftIcon = "LeftIcon";
    std::string rightIcon = "RightIcon";
    std::string leftRejectImg = "LeftIcon/Reject";
    std::string rightRejectImg = "RightIcon/Reject";
    std::string rightReceiveImg = "RightIcon/Receive";
    std::string btn = "Button";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnInit(const StoryPendant* pendant, StoryTalkUI* talkUI) override;
    void OnEnterTalk(const StoryTalk* talk) override;
    void OnLeaveTalk(const StoryTalk* talk) override;

    void EnableButton();
    void OnClickButton();
    PhoneCallState state() const { return m_State; }
    int enteredTalkCount() const { return m_EnteredTalkCount; }  // design name

  private:
    void Answer();

    Engine::Image* m_Bg = nullptr;
    Engine::Image* m_Avatar = nullptr;
    Engine::Text* m_Name = nullptr;
    Engine::RectTransform* m_LeftIcon = nullptr;
    Engine::RectTransform* m_RightIcon = nullptr;
    Engine::Image* m_LeftReject = nullptr;
    Engine::Image* m_RightReject = nullptr;
    Engine::Image* m_RightReceive = nullptr;
    Engine::Button* m_Button = nullptr;
    Engine::CanvasGroup* m_Group = nullptr;
    const StoryPhoneCall* m_Data = nullptr;
    PhoneCallState m_State = PhoneCallState::Receiving;
    int m_EnteredTalkCount = 0;
    Engine::Sequence m_Sequence;
};

}  // namespace DrelkGame
