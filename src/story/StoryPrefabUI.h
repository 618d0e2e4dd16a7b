#pragma once
// Base of the story screens a talk shows as a template object (the phone screens).
#include <functional>

#include "story/StoryTalk.h"
#include "story/StoryUI.h"

namespace DrelkGame {

class StoryTalkUI;

class StoryPrefabUI : public StoryUI {
  public:
    void SetTalkUI(StoryTalkUI* talkUI) { this->talkUI = talkUI; }
    // Starts showing the talk; calls endAction once when its talk is finished.
    virtual void StartPrefab(const StoryTalk* storyTalk, const StoryTalk* lastTalk,
                             std::function<void()> endAction) = 0;
    // Finishes and hides; calls endCompletedAction once when done.
    virtual void EndPrefab(const StoryTalk* storyTalk, const StoryTalk* nextTalk,
                           std::function<void()> endCompletedAction) = 0;

  protected:
    Engine::Ref<StoryTalkUI> talkUI;  // design name
};

}  // namespace DrelkGame
