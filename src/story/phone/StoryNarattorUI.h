#pragma once
// The narrator screen: the narration types itself out; a tap while it types shows it whole, a tap
// after that ends the talk (unless the talk ends by itself on its timer). Its graphics catch no
// taps, so they reach the story view. A long narration makes its panel taller, up to most of the
// screen; beyond that its type gets smaller.
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "story/StoryPrefabUI.h"
#include "story/phone/StoryPhoneData.h"

namespace DrelkGame {

class Typewriter;

class StoryNarattorUI : public StoryPrefabUI {  // design name
  public:
    std::string typewriter = "Text";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    bool HandleSelfClick(const ClickArgs* args) override;
    void StartPrefab(const StoryTalk* storyTalk, const StoryTalk* lastTalk,
                     std::function<void()> endAction) override;
    void EndPrefab(const StoryTalk* storyTalk, const StoryTalk* nextTalk,
                   std::function<void()> endCompletedAction) override;

    bool isTyping() const { return m_IsTyping; }  // design name

    static constexpr float kMaxTextHeight = 520;
    static constexpr int kMinFontSize = 11;
    // The panel and its text sized for the whole narration.
    void FitToText(const std::string& text);

  private:
    void OnTypingFinished() { m_IsTyping = false; }
    std::function<void()> TypingEnd();

    Typewriter* m_Typewriter = nullptr;
    const StoryNarattor* m_Data = nullptr;
    std::function<void()> m_EndAction;
    bool m_IsTyping = false;
    bool m_AutoEnd = false;
    bool m_Ended = false;
    // The template's sizes, read at the first fit.
    float m_BaseTextHeight = -1, m_BasePanelHeight = 0, m_BaseQuillY = 0;
    int m_BaseFontSize = 0;
    Engine::Sequence m_Fade;
};

}  // namespace DrelkGame
