#pragma once
// The story player on the story scene's root object "StoryManager", in its small form until the
// story code exists: Play shows nothing and ends the part on the next frame.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "story/StoryPart.h"

namespace DrelkGame {

class StoryManager : public Engine::MonoBehaviour {
  public:
    std::shared_ptr<const StoryPart> storyPart;

    bool WantsUpdates() const override { return false; }

    void Play(bool testMode, std::function<void()> endAction) {
        (void)testMode;
        ++m_Plays;
        StartCoroutine(EndNextFrame(std::move(endAction)));
    }
    int PlayCount() const { return m_Plays; }

  private:
    static Engine::Coroutine EndNextFrame(std::function<void()> endAction) {
        co_await Engine::NextFrame();
        if (endAction) endAction();
    }
    int m_Plays = 0;
};

}  // namespace DrelkGame
