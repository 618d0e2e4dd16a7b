#include "story/StoryPendantUI.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "story/StoryTalkUI.h"
#include "ui/effects/AutoKill.h"

namespace DrelkGame {

void StoryPendantUI::OnInit(const StoryPendant* pendant, StoryTalkUI* talkUI) {
    this->pendant = pendant;
    this->talkUI = talkUI;
    m_AutoKill = gameObject()->GetComponent<AutoKill>();
    m_LeftTalkCount = pendant ? pendant->showTalkCount : -1;
    m_CountTalks = m_LeftTalkCount > 0;
}

void StoryPendantUI::OnLeaveTalk(const StoryTalk* /*talk*/) {
    if (!m_CountTalks) return;
    if (m_LeftTalkCount-- == 1) StartHide();
}

void StoryPendantUI::StartHide() {
    m_Hiding = true;
    StartCoroutine(HideRoutine());
}

Engine::Coroutine StoryPendantUI::HideRoutine() {
    // Never leave the list during the talk screen's notification pass.
    co_await Engine::NextFrame();
    DestroyPendant();
}

void StoryPendantUI::DestroyPendant() {
    if (StoryTalkUI* t = talkUI.get()) t->RemovePendantUI(this);
    Engine::Object::Destroy(gameObject());
}

void StoryPendantUI::Update() {
    AutoKill* kill = m_AutoKill.get();
    StoryTalkUI* t = talkUI.get();
    // Out of the list before the auto-kill takes the object, so no notice finds it gone.
    if (kill && t && kill->accTime > kill->time - Engine::Time::deltaTime()) t->RemovePendantUI(this);
}

}  // namespace DrelkGame
