/*
 * Drives the phone screen through the phases Start, Receive, Talk and End, moving forward only.
 * StartPrefab takes the message data and enters Receive, or goes straight to Talk when the data
 * skips the receive part. Receive is a chain of sequences in which the completion of one starts
 * the next: phone, bubble, then the button or the chat. Talk hands the data to StoryMsgContentUI,
 * whose end callback requests End, and End calls the talk's end action. The animations share
 * m_Sequence, with m_Side for the receive button, so both are killed before a part is faded out.
 */
#include "story/phone/StoryMessageUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/native/AndroidNativeBridge.h"
#include "story/StoryTalkUI.h"
#include "story/StoryTweens.h"
#include "story/phone/StoryMsgContentUI.h"
#include "story/phone/StoryPhoneShakeUI.h"
#include "story/phone/StoryPhoneSprites.h"
#include "ui/layout/TextSizeUtility.h"
#include "ui/richtext/ShowOffEmoji.h"

namespace DrelkGame {

std::function<void()> StoryMessageUI::Vibrate = [] { AndroidNativeBridge::Vibrate(400, -1); };

void StoryMessageUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("ReceivePart", ReceivePart);
    v.Field("PhoneHold", PhoneHold);
    v.Field("PhoneBg", PhoneBg);
    v.Field("TimeText", TimeText);
    v.Field("DateText", DateText);
    v.Field("MsgBubbleRect", MsgBubbleRect);
    v.Field("BubbleName", BubbleName);
    v.Field("BubbleAvatar", BubbleAvatar);
    v.Field("BubbleContent", BubbleContent);
    v.Field("BubbleFrom", BubbleFrom);
    v.Field("receiveMsgBtn", receiveMsgBtn);
    v.Field("receiveMsgBtnText", receiveMsgBtnText);
    v.Field("TalkPart", TalkPart);
    v.Field("ContentUI", ContentUI);
}

void StoryMessageUI::Awake() {
    Engine::Transform* t = transform();
    m_Receive = StoryPhoneSprites::Find(t, ReceivePart);
    m_PhoneHold = StoryPhoneSprites::Get<Engine::Image>(t, PhoneHold);
    m_PhoneBg = StoryPhoneSprites::Get<Engine::Image>(t, PhoneBg);
    m_Time = StoryPhoneSprites::Get<Engine::Text>(t, TimeText);
    m_Date = StoryPhoneSprites::Get<Engine::Text>(t, DateText);
    m_Bubble = StoryPhoneSprites::Rect(t, MsgBubbleRect);
    m_BubbleName = StoryPhoneSprites::Get<Engine::Text>(t, BubbleName);
    m_BubbleAvatar = StoryPhoneSprites::Get<Engine::Image>(t, BubbleAvatar);
    m_BubbleContent = StoryPhoneSprites::Get<Engine::Text>(t, BubbleContent);
    m_BubbleFrom = StoryPhoneSprites::Rect(t, BubbleFrom);
    m_ReceiveBtn = StoryPhoneSprites::Get<Engine::Button>(t, receiveMsgBtn);
    m_ReceiveBtnText = StoryPhoneSprites::Get<Engine::Text>(t, receiveMsgBtnText);
    m_Talk = StoryPhoneSprites::Find(t, TalkPart);
    m_Content = StoryPhoneSprites::Get<StoryMsgContentUI>(t, ContentUI);
}

void StoryMessageUI::OnDestroy() {
    // Killed with the screen: a screen destroyed early reports no end later.
    m_Sequence.Kill();
    m_Side.Kill();
    m_EndAction = nullptr;
}

// Joins a 0.3 s fade of root's graphics to seq. The social screen walks the graphics itself and,
// when fading in, takes the current alpha as the target: a graphic at 0.6 is set to 0 at once and
// fades back to 0.6. It therefore has to be called while the graphics still have their authored
// alpha.
void StoryMessageUI::Fade(Engine::Sequence& seq, Engine::GameObject* root, bool in) {
    if (!root) return;
    if (!Social()) {
        StoryPhoneSprites::JoinFade(seq, root, in, 0.3f);
        return;
    }
    for (auto* g : root->GetComponentsInChildren<Engine::Graphic>(false)) {
        float target = in ? g->color().a : 0.0f;
        if (in) StoryTweens::SetAlpha(g, 0);
        seq.Join(StoryTweens::Fade(g, target, 0.3f));
    }
}

void StoryMessageUI::StartPrefab(const StoryTalk* storyTalk, const StoryTalk* /*lastTalk*/,
                                 std::function<void()> endAction) {
    const StoryForeground* f = storyTalk && storyTalk->foreground ? &*storyTalk->foreground : nullptr;
    m_Data = f ? dynamic_cast<const StoryMessage*>(f->prefabData) : nullptr;
    m_EndAction = std::move(endAction);
    // Without StoryMessage data the phase stays at Start, since SetMsgStatus refuses to move while
    // m_Data is null.
    if (!m_Data) {
        Engine::Log::Error("该Talk的prefab data不能为空，且必须是Story Message格式");
        return;
    }
    SetMsgStatus(m_Data->skipReceiveMsgPart ? ChatPhase::Talk : ChatPhase::Receive);
}

// Accepts only a later phase, and phases may be skipped, as from Start to Talk. A repeated request
// is ignored, so a second tap on the receive button does not start the chat twice. TestNextStatus
// at End asks for 4, which is refused as well.
void StoryMessageUI::SetMsgStatus(ChatPhase phase) {
    if (phase == m_Phase || static_cast<int>(phase) > static_cast<int>(ChatPhase::End) ||
        static_cast<int>(phase) < static_cast<int>(m_Phase) || !m_Data)
        return;
    ChatPhase previous = m_Phase;
    // Stored before the switch, because a handler may call back in: ShowTalkPart requests End at
    // once for an empty list, and that has to be compared with Talk.
    m_Phase = phase;
    Engine::Ref<StoryMessageUI> self(this);
    switch (phase) {
        case ChatPhase::End:
            if (m_EndAction) {
                // Runs a copy, since the action may lead to OnDestroy, which clears m_EndAction
                // during the call.
                auto action = m_EndAction;
                action();
            }
            break;
        case ChatPhase::Talk:
            if (previous == ChatPhase::Receive)
                HideReceiveMsgPart([self] {
                    if (self) self->ShowTalkPart();
                });
            else
                ShowTalkPart();
            break;
        case ChatPhase::Receive:
            ShowReceiveMsgPart();
            break;
        case ChatPhase::Start:
            break;
    }
}

void StoryMessageUI::ShowReceiveMsgPart() {
    if (m_Receive) m_Receive->SetActive(true);
    if (m_Talk) m_Talk->SetActive(false);
    const StoryMessageTalk& head = m_Data->highlightTalk;
    if (Social() && m_PhoneHold) {
        Engine::RectTransform* rt = m_PhoneHold->rectTransform();
        // Places the phone by the canvas height in canvas units. With 1848 pixels at scale 2 the
        // height is 924, so y is (812 - 924) / 2 = -56; a height of 812 gives 0. A scale of 0 or
        // less counts as 1, which avoids dividing by zero.
        if (auto* canvas = gameObject()->GetComponentInParent<Engine::Canvas>()) {
            float f = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
            rt->SetAnchoredPosition(
                {rt->anchoredPosition().x, (812 - canvas->pixelRect().height / f) * 0.5f});
        }
    }
    StoryPhoneSprites::Set(m_PhoneHold, m_Data->phoneHoldImg);
    StoryPhoneSprites::Set(m_PhoneBg, m_Data->phoneBackgroundImg);
    if (m_Date) m_Date->SetText(m_Data->LocalizationDate());
    if (m_Time) m_Time->SetText(m_Data->time);
    auto show = [](Engine::Text* label, const std::string& text, bool always) {
        if (!label) return;
        auto* emoji = label->gameObject()->GetComponent<ShowOffEmoji>();
        if (emoji && (always || ShowOffEmoji::HasEmoji(text)))
            emoji->SetText(text);
        else
            label->SetText(text);
    };
    if (Social()) {
        if (m_BubbleName)
            m_BubbleName->SetText("[" + head.LocalizationTargetName() + "]" + head.LocalizationName());
    } else {
        show(m_BubbleName, head.LocalizationName(), false);
        StoryPhoneSprites::Set(m_BubbleAvatar, head.avatar);
    }
    const std::string content = head.LocalizationContent();
    show(m_BubbleContent, content, Social());
    if (m_BubbleContent && m_Bubble) {
        // The social screen measures what the label holds after the text was set, the base screen
        // the raw content.
        const std::string& measured = Social() ? m_BubbleContent->text() : content;
        // The text is measured with 204 as its width and 52 is added to the height, so text 48
        // high makes a bubble of 100. The result is also written into the message data through the
        // mutable contentHeight.
        float h = TextSizeUtility::GetPreferredSize(measured, m_BubbleContent, 204).y + 52;
        StoryTweens::SetHeight(m_Bubble, h);
        head.contentHeight = h;
    }
    if (m_Bubble) m_Bubble->gameObject()->SetActive(false);
    if (m_ReceiveBtn) m_ReceiveBtn->gameObject()->SetActive(false);
    ShowPhone_ReceiveMsgPart();
}

// Without shaking, the phone and its screen fade in together for 0.5 s and the bubble follows 1 s
// later, at 1.5 s. With shaking, the frame appears alone, then vibration, a 0.5 s pause and a
// shake come twice, and the screen lights up afterwards.
void StoryMessageUI::ShowPhone_ReceiveMsgPart() {
    Engine::Ref<StoryMessageUI> self(this);
    m_Sequence.Kill();
    m_Sequence = Engine::Sequence::Create();
    float frameAlpha = m_PhoneHold ? m_PhoneHold->color().a : 1;
    StoryTweens::SetAlpha(m_PhoneHold, 0);
    m_Sequence.Append(StoryTweens::Fade(m_PhoneHold, frameAlpha, 0.5f));
    auto joinScreenFade = [this](Engine::Sequence& seq, bool first) {
        for (Engine::Graphic* g :
             {static_cast<Engine::Graphic*>(m_PhoneBg), static_cast<Engine::Graphic*>(m_Date),
              static_cast<Engine::Graphic*>(m_Time)}) {
            if (!g) continue;
            float a = g->color().a;
            // The alpha is zeroed while the sequence is being built, not when this fade plays, so
            // the wallpaper, date and time stay invisible through the shakes.
            StoryTweens::SetAlpha(g, 0);
            if (first)
                seq.Insert(0, StoryTweens::Fade(g, a, 0.5f));
            else
                seq.Join(StoryTweens::Fade(g, a, 0.5f));
        }
    };
    if (!m_Data->shakePhone) {
        joinScreenFade(m_Sequence, true);
        m_Sequence.AppendInterval(1.0f);
    } else {
        Engine::Transform* frame = m_PhoneHold ? m_PhoneHold->transform() : transform();
        for (int i = 0; i < 2; ++i) {
            m_Sequence.AppendCallback([] {
                if (Vibrate) Vibrate();
            });
            m_Sequence.AppendInterval(0.5f);
            StoryPhoneShakeUI::AppendShake(m_Sequence, frame);
        }
        m_Sequence.AppendInterval(0.1f);
        joinScreenFade(m_Sequence, false);
        m_Sequence.AppendInterval(1.0f);
    }
    m_Sequence.SetTarget(Engine::Ref<Engine::Object>(this)).OnComplete([self] {
        if (self) self->ShowBubble_ReceiveMsgPart();
    });
}

void StoryMessageUI::ShowBubble_ReceiveMsgPart() {
    if (!m_Bubble) return;
    m_Bubble->gameObject()->SetActive(true);
    Engine::Ref<StoryMessageUI> self(this);
    // The authored position is the end of the slide, so it is read before the bubble jumps to
    // BubbleFrom.
    Engine::Vector2 placed = m_Bubble->anchoredPosition();
    if (m_BubbleFrom) m_Bubble->SetAnchoredPosition(m_BubbleFrom->anchoredPosition());
    m_Sequence = Engine::Sequence::Create();
    m_Sequence.Append(Engine::Tweens::AnchorPos(m_Bubble, placed, 0.3f));
    Fade(m_Sequence, m_Bubble->gameObject(), true);
    // The bubble takes 0.3 s to arrive. The button shows 1 s after that, at 1.3 s; without a
    // button the chat opens 2 s after it, at 2.3 s.
    m_Sequence.AppendInterval(m_Data->showReceiveMsgButton ? 1.0f : 2.0f)
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([self] {
            if (!self) return;
            if (!self->m_Data->showReceiveMsgButton) {
                self->SetMsgStatus(ChatPhase::Talk);
                return;
            }
            if (!self->m_ReceiveBtn) return;
            self->m_ReceiveBtn->gameObject()->SetActive(true);
            if (self->m_ReceiveBtnText)
                self->m_ReceiveBtnText->SetText(self->m_Data->ReceiveMsgLocalizationBtnText());
            // The button's fade has its own handle. A tap can come while it still runs, so
            // HideReceiveMsgPart kills m_Side too, or two tweens would drive the same alpha.
            self->m_Side = Engine::Sequence::Create();
            auto* image = self->m_ReceiveBtn->gameObject()->GetComponent<Engine::Image>();
            for (Engine::Graphic* g : {static_cast<Engine::Graphic*>(image),
                                       static_cast<Engine::Graphic*>(self->m_ReceiveBtnText)}) {
                if (!g) continue;
                float a = g->color().a;
                StoryTweens::SetAlpha(g, 0);
                self->m_Side.Join(StoryTweens::Fade(g, a, 0.3f));
            }
            self->m_Side.SetTarget(Engine::Ref<Engine::Object>(self.get()));
            if (!self->m_ReceiveListening) {
                self->m_ReceiveListening = true;
                self->m_ReceiveBtn->onClick().Add([self] {
                    if (self) self->SetMsgStatus(ChatPhase::Talk);
                });
            }
        });
}

void StoryMessageUI::HideReceiveMsgPart(std::function<void()> endAction) {
    m_Sequence.Kill();
    m_Side.Kill();
    m_Sequence = Engine::Sequence::Create();
    Fade(m_Sequence, m_Receive, false);
    // The empty interval gives the sequence a step even when Fade added none, so the completion
    // that opens the chat does not depend on there being a graphic to fade.
    m_Sequence.AppendInterval(0)
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete(std::move(endAction));
}

void StoryMessageUI::ShowTalkPart() {
    if (m_Receive) m_Receive->SetActive(false);
    // An empty conversation ends the base screen at once. The social screen still opens its chat
    // and lets StoryMsgContentUI play the empty list to its end.
    if (!Social() && m_Data->talkList.empty()) {
        SetMsgStatus(ChatPhase::End);
        return;
    }
    if (m_Talk) m_Talk->SetActive(true);
    if (m_Content) m_Content->Init(m_Data);
    Engine::Ref<StoryMessageUI> self(this);
    m_Sequence = Engine::Sequence::Create();
    // Built after Init, so the bubbles it cloned are already under m_Talk when the graphics to
    // fade are collected.
    Fade(m_Sequence, m_Talk, true);
    m_Sequence.AppendInterval(0).SetTarget(Engine::Ref<Engine::Object>(this)).OnComplete([self] {
        if (!self || !self->m_Content) return;
        self->m_Content->StartPlay([self] {
            if (self) self->SetMsgStatus(ChatPhase::End);
        });
    });
}

void StoryMessageUI::EndPrefab(const StoryTalk* /*storyTalk*/, const StoryTalk* /*nextTalk*/,
                               std::function<void()> endCompletedAction) {
    m_Sequence.Kill();
    m_Side.Kill();
    m_Sequence = Engine::Sequence::Create();
    // If the chat is not showing there is no fade, and the end is reported right after the empty
    // interval.
    if (m_Talk && m_Talk->activeInHierarchy()) Fade(m_Sequence, m_Talk, false);
    m_Sequence.AppendInterval(0)
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([done = std::move(endCompletedAction)] {
            if (done) done();
        });
}

}  // namespace DrelkGame
