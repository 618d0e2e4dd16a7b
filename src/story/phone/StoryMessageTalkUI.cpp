/*
 * Plays a prepared phone exchange on a timer and ends the talk when the player taps a button.
 * Start hides the messages and the button, then runs the ShowMessages coroutine, which waits,
 * reveals a message, sets the scroll position and repeats, and at last fades the button in. The
 * three lists are matched by index, so they have to be kept in step. StartPrefab stores the end
 * callback that OnNextTalkClick later calls.
 */
#include "story/phone/StoryMessageTalkUI.h"
#include "story/StoryTalkUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/StoryTweens.h"
#include "story/phone/StoryPhoneSprites.h"

namespace DrelkGame {

void StoryMessageTalkUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("ScrollContent", ScrollContent);
    v.Field("nextTalkButton", nextTalkButton);
    v.Field("delayList", delayList);
    v.Field("scrollDownList", scrollDownList);
    v.Field("msgList", msgList);
}

void StoryMessageTalkUI::StartPrefab(const StoryTalk* /*storyTalk*/, const StoryTalk* /*lastTalk*/,
                                     std::function<void()> endAction) {
    m_EndAction = std::move(endAction);
}

void StoryMessageTalkUI::Start() {
    m_Button = StoryPhoneSprites::Get<Engine::Button>(transform(), nextTalkButton);
    if (m_Button) m_Button->gameObject()->SetActive(false);
    for (const std::string& path : msgList)
        if (Engine::GameObject* go = StoryPhoneSprites::Find(transform(), path)) go->SetActive(false);
    StartCoroutine(ShowMessages());
    Engine::Ref<StoryMessageTalkUI> self(this);
    if (m_Button)
        m_Button->onClick().Add([self] {
            if (self) self->OnNextTalkClick();
        });
}

// delayList needs one more entry than msgList: three messages use waits 0 to 2, and wait 3 comes
// before the button. With too few, an error is logged and the exchange stops where it is.
Engine::Coroutine StoryMessageTalkUI::ShowMessages() {
    Engine::RectTransform* content = StoryPhoneSprites::Rect(transform(), ScrollContent);
    size_t i = 0;
    for (; i < msgList.size(); ++i) {
        if (i >= delayList.size()) {
            Engine::Log::Error(
                Engine::Str("StoryMessageTalkUI: no wait for message ", i, "; the exchange stops"));
            co_return;
        }
        co_await Engine::WaitForSeconds(delayList[i]);
        if (Engine::GameObject* go = StoryPhoneSprites::Find(transform(), msgList[i])) go->SetActive(true);
        // Messages past the end of scrollDownList leave the scroll position unchanged.
        if (content && i < scrollDownList.size())
            content->SetAnchoredPosition({content->anchoredPosition().x, scrollDownList[i]});
    }
    if (i >= delayList.size()) {
        Engine::Log::Error("StoryMessageTalkUI: no wait before the next-talk button");
        co_return;
    }
    co_await Engine::WaitForSeconds(delayList[i]);
    if (!m_Button) co_return;
    m_Button->gameObject()->SetActive(true);
    auto* image = m_Button->gameObject()->GetComponent<Engine::Image>();
    Engine::Text* label = nullptr;
    for (auto* t : m_Button->gameObject()->GetComponentsInChildren<Engine::Text>(false)) {
        label = t;
        break;
    }
    m_Fade = Engine::Sequence::Create();
    // The authored alphas are read before both are set to 0, because they are the targets of the
    // fade.
    float imageAlpha = image ? image->color().a : 1, labelAlpha = label ? label->color().a : 1;
    StoryTweens::SetAlpha(image, 0);
    StoryTweens::SetAlpha(label, 0);
    m_Fade.Append(StoryTweens::Fade(image, imageAlpha, 0.3f))
        .Join(StoryTweens::Fade(label, labelAlpha, 0.3f))
        .SetTarget(Engine::Ref<Engine::Object>(this));
}

void StoryMessageTalkUI::OnNextTalkClick() {
    if (m_Clicked || !m_EndAction) return;
    m_Clicked = true;
    // Runs a copy, as ending the talk may destroy this component and its m_EndAction during the
    // call.
    auto action = m_EndAction;
    action();
}

void StoryMessageTalkUI::OnDestroy() {
    m_Fade.Kill();
}

void StoryMessageTalkUI::EndPrefab(const StoryTalk* /*storyTalk*/, const StoryTalk* /*nextTalk*/,
                                   std::function<void()> endCompletedAction) {
    // Stops ShowMessages if it is still waiting, so no message or button appears once the talk is
    // ending.
    StopAllCoroutines();
    if (endCompletedAction) endCompletedAction();
}

}  // namespace DrelkGame
