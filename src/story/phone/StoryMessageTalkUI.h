#pragma once
// The timed exchange: messages laid out in the template show one after another, each after its
// own wait, the chat jumping to a preset scroll position as each shows; then a next-talk button
// fades in and a tap on it ends the talk.
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "story/StoryPrefabUI.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class StoryMessageTalkUI : public StoryPrefabUI {
  public:
    // design names
    std::string ScrollContent;
    std::string nextTalkButton = "NextButton";
    std::vector<float> delayList;
    std::vector<float> scrollDownList;
    std::vector<std::string> msgList;

    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void StartPrefab(const StoryTalk* storyTalk, const StoryTalk* lastTalk,
                     std::function<void()> endAction) override;
    void EndPrefab(const StoryTalk* storyTalk, const StoryTalk* nextTalk,
                   std::function<void()> endCompletedAction) override;
    void OnNextTalkClick();

  private:
    Engine::Coroutine ShowMessages();

    Engine::Button* m_Button = nullptr;
    std::function<void()> m_EndAction;
    bool m_Clicked = false;
    Engine::Sequence m_Fade;
};

}  // namespace DrelkGame
