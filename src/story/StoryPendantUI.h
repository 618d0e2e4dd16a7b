#pragma once
// Base of the overlays a talk starts: it hears when talks begin and end, counts them, and takes
// itself off the talk screen's list and away one frame after its time is up. A template that
// carries this base itself is a plain overlay that only counts talks.
#include "engine/core/MonoBehaviour.h"
#include "engine/coroutine/Coroutine.h"
#include "story/StoryPendant.h"
#include "story/StoryTalk.h"

namespace DrelkGame {

class StoryTalkUI;
class AutoKill;

class StoryPendantUI : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return true; }
    void Update() override;
    virtual void OnInit(const StoryPendant* pendant, StoryTalkUI* talkUI);
    virtual void OnEnterTalk(const StoryTalk* /*talk*/) {}
    virtual void OnLeaveTalk(const StoryTalk* talk);

    int leftTalkCount() const { return m_LeftTalkCount; }  // design name
    bool hiding() const { return m_Hiding; }

  protected:
    Engine::Coroutine HideRoutine();
    void StartHide();
    void DestroyPendant();

    Engine::Ref<StoryTalkUI> talkUI;  // design names
    const StoryPendant* pendant = nullptr;

  private:
    Engine::Ref<AutoKill> m_AutoKill;
    bool m_CountTalks = false;
    int m_LeftTalkCount = 0;
    bool m_Hiding = false;
};

}  // namespace DrelkGame
