/*
 * Puts the two masks in place for each talk that has a band look and takes them away again when
 * the look is over. Show works out the mask heights from the canvas height and sets or tweens
 * them. For a talk that ends by itself, and whose next talk has no band look, it also starts Exit,
 * which removes the band by time or once OnEndAction has reported the end of the talk.
 */
#include "story/StoryRegionalLookUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "story/StoryCanvas.h"
#include "story/StoryTweens.h"

namespace DrelkGame {

void StoryRegionalLookUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("topMask", topMask);
    v.Field("bottomMask", bottomMask);
}

void StoryRegionalLookUI::Awake() {
    if (Engine::GameObject* go = FindChild(topMask))
        m_Top = dynamic_cast<Engine::RectTransform*>(go->transform());
    if (Engine::GameObject* go = FindChild(bottomMask))
        m_Bottom = dynamic_cast<Engine::RectTransform*>(go->transform());
}

void StoryRegionalLookUI::SetHeights(float top, float bottom) {
    StoryTweens::SetHeight(m_Top, top);
    StoryTweens::SetHeight(m_Bottom, bottom);
}

void StoryRegionalLookUI::Show(const StoryTalk* currentTalk, const StoryTalk* /*lastTalk*/,
                               const StoryTalk* nextTalk, const StoryScene* nextScene) {
    // Cleared before Exit can start, as the true left by the previous talk would end its wait at
    // once.
    m_TalkEnded = false;
    // An Exit still waiting for an earlier talk would otherwise hide the band of this one.
    StopAllCoroutines();
    if (!currentTalk || !currentTalk->regionalLook || !currentTalk->regionalLook->showRegionalLook) {
        gameObject()->SetActive(false);
        return;
    }
    const StoryRegionalLook& look = *currentTalk->regionalLook;
    gameObject()->SetActive(true);
    const float H = StoryCanvas::Units(this).y;
    // The two heights add up to the canvas height less the band. With H 1000, height 600 and
    // offset 100, the top is 150 and the bottom 250, so the band sits 50 above the middle.
    const float top = (H - look.height - look.verticalOffset) / 2;
    const float bottom = (H - look.height + look.verticalOffset) / 2;
    using M = StoryRegionalLook::RegionalLookMotion;
    Engine::Tween::KillTarget(m_Top);
    Engine::Tween::KillTarget(m_Bottom);
    if (look.enterType == M::ExpandShrink) {
        SetHeights(0, 0);
        StoryTweens::Height(m_Top, top, StoryRegionalLook::ENTER_TIME);
        StoryTweens::Height(m_Bottom, bottom, StoryRegionalLook::ENTER_TIME);
    } else {
        SetHeights(top, bottom);
    }
    if (!currentTalk->isAutoEnd) return;
    // The next talk has a band too, so the masks stay up for its own Show to take over.
    if (nextTalk && nextTalk->regionalLook && nextTalk->regionalLook->showRegionalLook) return;
    StartCoroutine(Exit(currentTalk, nextTalk, nextScene));
}

Engine::Coroutine StoryRegionalLookUI::Exit(const StoryTalk* currentTalk, const StoryTalk* nextTalk,
                                            const StoryScene* nextScene) {
    using M = StoryRegionalLook::RegionalLookMotion;
    if (currentTalk->regionalLook->exitType == M::ExpandShrink) {
        // The shrink is timed to finish with the talk: an autoEndTime of 2 waits 1.4 seconds and
        // shrinks for 0.6. At 0.6 or less it starts at once.
        float wait = currentTalk->autoEndTime - StoryRegionalLook::EXIT_TIME;
        if (wait > 0) co_await Engine::WaitForSeconds(wait);
        Engine::Ref<StoryRegionalLookUI> self(this);
        StoryTweens::Height(m_Top, 0, StoryRegionalLook::EXIT_TIME);
        StoryTweens::Height(m_Bottom, 0, StoryRegionalLook::EXIT_TIME).OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
        co_return;
    }
    co_await Engine::WaitUntil([this] { return m_TalkEnded; });
    using TT = StoryScene::StorySceneTransitionType;
    if (!nextTalk && nextScene &&
        (nextScene->transition == TT::BlackFade || nextScene->transition == TT::WhiteFade))
        co_await Engine::WaitForSeconds(0.3f);
    gameObject()->SetActive(false);
}

}  // namespace DrelkGame
