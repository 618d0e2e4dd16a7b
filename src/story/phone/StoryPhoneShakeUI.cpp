/*
 * Plays a timed scene in two sequences that share the m_Sequence slot. StartPrefab keeps the end
 * action and Start runs the shakes and the screen's fade; when that completes, ShowMsgBubble puts
 * the second sequence in the slot, and its completion calls the end action. EndPrefab and
 * OnDestroy kill whichever sequence the slot holds.
 */
#include "story/phone/StoryPhoneShakeUI.h"
#include "story/StoryTalkUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/StoryTweens.h"
#include "story/phone/StoryPhoneSprites.h"

namespace DrelkGame {

using Engine::Ease;

void StoryPhoneShakeUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("dateText", dateText);
    v.Field("timeText", timeText);
    v.Field("screen", screen);
    v.Field("msgBubble", msgBubble);
}

void StoryPhoneShakeUI::Awake() {
    m_Date = StoryPhoneSprites::Get<Engine::Text>(transform(), dateText);
    m_Time = StoryPhoneSprites::Get<Engine::Text>(transform(), timeText);
    m_Screen = StoryPhoneSprites::Get<Engine::Image>(transform(), screen);
    m_Bubble = StoryPhoneSprites::Find(transform(), msgBubble);
}

void StoryPhoneShakeUI::AppendShake(Engine::Sequence& seq, Engine::Transform* target) {
    // The target is captured as a raw pointer, so it has to outlive the sequence.
    auto rotate = [target](float z, float d) {
        return Engine::Tweens::LocalRotate(target, {0, 0, z}, d).SetEase(Ease::Linear);
    };
    seq.Append(rotate(1.5f, 0.04f));
    float z = -1.5f;
    // The swings go to -1.5 first and end at +1.5 on the eighth. Each covers 3 degrees in 0.08 s,
    // and the first and last moves 1.5 in 0.04 s, so the speed stays the same throughout.
    for (int i = 0; i < 8; ++i, z = -z) seq.Append(rotate(z, 0.08f));
    seq.Append(rotate(0, 0.04f));
}

void StoryPhoneShakeUI::StartPrefab(const StoryTalk* /*storyTalk*/, const StoryTalk* /*lastTalk*/,
                                    std::function<void()> endAction) {
    m_EndAction = std::move(endAction);
}

void StoryPhoneShakeUI::Start() {
    if (m_Screen) {
        m_Screen->gameObject()->SetActive(true);
        m_Screen->SetColor({1, 1, 1, 0});
    }
    if (m_Bubble) m_Bubble->SetActive(false);
    StoryTweens::SetAlpha(m_Date, 0);
    StoryTweens::SetAlpha(m_Time, 0);
    Engine::Ref<StoryPhoneShakeUI> self(this);
    m_Sequence = Engine::Sequence::Create();
    // Three pauses of 0.5 s and two shakes of 0.72 s make 2.94 s; the fade and the pause after it
    // bring the bubble in at 3.54 s.
    m_Sequence.AppendInterval(0.5f);
    AppendShake(m_Sequence, transform());
    m_Sequence.AppendInterval(0.5f);
    AppendShake(m_Sequence, transform());
    m_Sequence.AppendInterval(0.5f);
    m_Sequence.Append(StoryTweens::Fade(m_Screen, 1, 0.3f))
        .Join(StoryTweens::Fade(m_Date, 1, 0.3f))
        .Join(StoryTweens::Fade(m_Time, 1, 0.3f))
        .AppendInterval(0.3f)
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([self] {
            if (self) self->ShowMsgBubble();
        });
}

void StoryPhoneShakeUI::ShowMsgBubble() {
    if (!m_Bubble) return;
    m_Bubble->SetActive(true);
    auto* rootImage = m_Bubble->GetComponent<Engine::Image>();
    // JoinFade takes the current alpha as its goal, so the root image has to be at 1 before that
    // call.
    StoryTweens::SetAlpha(rootImage, 1);
    Engine::Ref<StoryPhoneShakeUI> self(this);
    m_Sequence = Engine::Sequence::Create();
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(m_Bubble->transform())) {
        // The template's position is the slide's goal and must be read before the bubble is moved
        // to its starting point.
        Engine::Vector2 placed = rt->anchoredPosition();
        rt->SetAnchoredPosition({0, -208});
        m_Sequence.Join(Engine::Tweens::AnchorPos(rt, placed, 0.3f));
    }
    StoryPhoneSprites::JoinFade(m_Sequence, m_Bubble, true, 0.3f);
    m_Sequence.AppendInterval(2.0f).SetTarget(Engine::Ref<Engine::Object>(this)).OnComplete([self] {
        // Killed with the screen, so a screen ended early reports nothing later.
        if (self && self->m_EndAction) {
            // Runs from a copy: if the action leads to EndPrefab, that clears m_EndAction, which
            // would destroy the callable during its own call.
            auto action = self->m_EndAction;
            action();
        }
    });
}

void StoryPhoneShakeUI::OnDestroy() {
    m_Sequence.Kill();
}

void StoryPhoneShakeUI::EndPrefab(const StoryTalk* /*storyTalk*/, const StoryTalk* /*nextTalk*/,
                                  std::function<void()> endCompletedAction) {
    // Killing comes first, so the end action is not reported as well; the completion callback then
    // runs at once, with no closing animation.
    m_Sequence.Kill();
    m_EndAction = nullptr;
    if (endCompletedAction) endCompletedAction();
}

}  // namespace DrelkGame
