#pragma once
// The shaking phone: it swings twice, its screen lights up with the date and time, a message
// slides in, and two seconds later the talk ends by itself (5.84 s after the first frame).
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StoryPrefabUI.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace DrelkGame {

class StoryPhoneShakeUI : public StoryPrefabUI {
  public:
    // design names
    std::string dateText = "Date";
    std::string timeText = "Time";
    std::string screen = "Screen";
    std::string msgBubble = "Bubble";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void StartPrefab(const StoryTalk* storyTalk, const StoryTalk* lastTalk,
                     std::function<void()> endAction) override;
    void EndPrefab(const StoryTalk* storyTalk, const StoryTalk* nextTalk,
                   std::function<void()> endCompletedAction) override;

    // A shake of `target` about its z axis: to +1.5, eight swings, back to 0 (0.72 s).
    static void AppendShake(Engine::Sequence& seq, Engine::Transform* target);

  private:
    void ShowMsgBubble();

    Engine::Text* m_Date = nullptr;
    Engine::Text* m_Time = nullptr;
    Engine::Image* m_Screen = nullptr;
    Engine::GameObject* m_Bubble = nullptr;
    std::function<void()> m_EndAction;
    Engine::Sequence m_Sequence;
};

}  // namespace DrelkGame
