#pragma once
// The regional look: a top and a bottom mask that narrow the picture to a horizontal band.
#include <string>

#include "story/StoryScene.h"
#include "story/StoryTalk.h"
#include "story/StoryUI.h"

namespace Engine {
class Image;
}

namespace DrelkGame {

class StoryRegionalLookUI : public StoryUI {
  public:
    std::string topMask = "Top";        // design name
    std::string bottomMask = "Bottom";  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void Show(const StoryTalk* currentTalk, const StoryTalk* lastTalk, const StoryTalk* nextTalk,
              const StoryScene* nextScene);
    void OnEndAction() { m_TalkEnded = true; }

    Engine::RectTransform* top() const { return m_Top; }
    Engine::RectTransform* bottom() const { return m_Bottom; }

  private:
    Engine::Coroutine Exit(const StoryTalk* currentTalk, const StoryTalk* nextTalk,
                           const StoryScene* nextScene);
    void SetHeights(float top, float bottom);

    Engine::RectTransform* m_Top = nullptr;
    Engine::RectTransform* m_Bottom = nullptr;
    bool m_TalkEnded = false;
};

}  // namespace DrelkGame
