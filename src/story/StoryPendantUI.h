#pragma once
// Base of the side widgets a talk starts; the phone-screen areas derive the real ones.
#include "engine/core/MonoBehaviour.h"
#include "story/StoryPendant.h"
#include "story/StoryTalk.h"

namespace DrelkGame {

class StoryTalkUI;

class StoryPendantUI : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    virtual void OnInit(const StoryPendant* /*pendant*/, StoryTalkUI* /*talkUI*/) {}
    virtual void OnEnterTalk(const StoryTalk* /*talk*/) {}
    virtual void OnLeaveTalk(const StoryTalk* /*talk*/) {}
};

}  // namespace DrelkGame
