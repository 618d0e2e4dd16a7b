/*
 * Runs a phone call overlay through the talks of a story. Awake finds the template's objects,
 * OnInit places the overlay and poses it for an incoming or outgoing call, and the talk callbacks
 * move it on from there. The first OnEnterTalk fades it in and arms the button, the second
 * switches to Talking and plays Answer for a ringing call, and OnLeaveTalk starts the hide once
 * enough talks were entered. These steps share m_State, m_EnteredTalkCount and the m_Sequence
 * slot, and OnInit relies on the pointers that Awake has stored.
 */
#include "story/phone/StoryPhoneCallUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "story/StoryDialogUI.h"
#include "story/StoryTalkUI.h"
#include "story/StoryTweens.h"
#include "story/phone/StoryPhoneSprites.h"

namespace DrelkGame {

using Engine::Ease;

namespace {
// Null stands both for a missing object and for one whose transform is no RectTransform, so
// callers need a single check.
Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}
void SetX(Engine::RectTransform* rt, float x) {
    if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}
}  // namespace

// Awake reads these paths once, so a value set after it has no effect.
void StoryPhoneCallUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("phoneBgImg", phoneBgImg);
    v.Field("avatarImg", avatarImg);
    v.Field("nameTxt", nameTxt);
    v.Field("leftIcon", leftIcon);
    v.Field("rightIcon", rightIcon);
    v.Field("leftRejectImg", leftRejectImg);
    v.Field("rightRejectImg", rightRejectImg);
    v.Field("rightReceiveImg", rightReceiveImg);
    v.Field("btn", btn);
}

void StoryPhoneCallUI::Awake() {
    auto find = [this](const std::string& path) -> Engine::GameObject* {
        Engine::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    auto image = [&](const std::string& path) {
        Engine::GameObject* go = find(path);
        return go ? go->GetComponent<Engine::Image>() : nullptr;
    };
    m_Bg = image(phoneBgImg);
    m_Avatar = image(avatarImg);
    if (Engine::GameObject* go = find(nameTxt)) m_Name = go->GetComponent<Engine::Text>();
    m_LeftIcon = RectOf(find(leftIcon));
    m_RightIcon = RectOf(find(rightIcon));
    m_LeftReject = image(leftRejectImg);
    m_RightReject = image(rightRejectImg);
    m_RightReceive = image(rightReceiveImg);
    if (Engine::GameObject* go = find(btn)) m_Button = go->GetComponent<Engine::Button>();
    m_Group = gameObject()->GetComponent<Engine::CanvasGroup>();
}

void StoryPhoneCallUI::OnDestroy() {
    // Stops a fade or answer animation that is still running when the overlay goes.
    m_Sequence.Kill();
}

void StoryPhoneCallUI::OnInit(const StoryPendant* data, StoryTalkUI* owner) {
    StoryPendantUI::OnInit(data, owner);
    // Over the talk's character, under its lines (both on the talk's stage): the call's lines
    // show over the call.
    StoryDialogUI* dialog = owner ? owner->dialog() : nullptr;
    if (Engine::Transform* stage = dialog ? dialog->transform()->parent() : nullptr) {
        transform()->SetParent(stage, true);
        // The index counts among the children of the current parent, so the overlay has to join
        // the stage first.
        transform()->SetSiblingIndex(dialog->transform()->GetSiblingIndex());
    } else {
        transform()->SetAsFirstSibling();
    }
    // The cast also gives null for null data. From then on a null m_Data marks the call as
    // refused, which OnEnterTalk and OnLeaveTalk both test.
    m_Data = dynamic_cast<const StoryPhoneCall*>(data);
    if (!m_Data) {
        Engine::Log::Error("Phone call data错误，请检查配置");
        // Nothing to show: out of sight and out of the way of the taps that move the story on.
        if (m_Group) {
            m_Group->SetAlpha(0);
            m_Group->SetBlocksRaycasts(false);
        }
        if (!hiding()) StartHide();
        return;
    }
    StoryPhoneSprites::Set(m_Bg, m_Data->phoneBg);
    StoryPhoneSprites::Set(m_Avatar, m_Data->characterAvatar);
    if (m_Name) m_Name->SetText(m_Data->LocalizationCharacterName());
    m_EnteredTalkCount = 0;
    if (m_Data->phoneCallType == PhoneCallType::ReceiveCall) {
        m_State = PhoneCallState::Receiving;
        if (m_LeftIcon) m_LeftIcon->gameObject()->SetActive(true);
        if (m_RightIcon) m_RightIcon->gameObject()->SetActive(true);
        SetX(m_LeftIcon, -IconOffsetX);
        SetX(m_RightIcon, IconOffsetX);
        // The right icon carries two images: receive starts visible and reject hidden, and Answer
        // crossfades them while the icon slides to the middle.
        StoryTweens::SetAlpha(m_LeftReject, 1);
        StoryTweens::SetAlpha(m_RightReceive, 1);
        StoryTweens::SetAlpha(m_RightReject, 0);
        // Answer turns this 135 degree tilt back to 0.
        if (m_RightIcon) m_RightIcon->SetLocalEulerAngles({0, 0, 135});
    } else {
        m_State = PhoneCallState::Sending;
        if (m_LeftIcon) m_LeftIcon->gameObject()->SetActive(true);
        // An outgoing call starts with its one reject icon at x 0, the same place where an
        // answered incoming call ends up with its right icon.
        SetX(m_LeftIcon, 0);
        if (m_RightIcon) m_RightIcon->gameObject()->SetActive(false);
        StoryTweens::SetAlpha(m_LeftReject, 1);
    }
    if (m_Button) {
        m_Button->SetInteractable(false);
        // EnableButton adds a listener on each run, so old ones are dropped here; otherwise one
        // tap could be handled twice after another OnInit.
        m_Button->onClick().Clear();
    }
    if (m_Group) {
        m_Group->SetAlpha(0);
        // This setting holds for the first talk only; the second OnEnterTalk turns raycast
        // blocking off whatever the data says.
        m_Group->SetBlocksRaycasts(m_Data->firstTalkClickable);
    }
}

void StoryPhoneCallUI::OnEnterTalk(const StoryTalk* /*talk*/) {
    if (!m_Data) return;
    ++m_EnteredTalkCount;
    if (m_EnteredTalkCount == 1) {
        Engine::Ref<StoryPhoneCallUI> self(this);
        Engine::Ref<Engine::CanvasGroup> group(m_Group);
        m_Sequence.Kill();
        m_Sequence = Engine::Sequence::Create();
        m_Sequence
            .Append(Engine::Tween::Value(0.0f, 1.0f, 0.3f,
                                         [group](float a) {
                                             if (group) group->SetAlpha(a);
                                         }))
            .SetTarget(Engine::Ref<Engine::Object>(this))
            .OnComplete([self] {
                // The button comes alive only when the 0.3 s fade is complete, so a tap during the
                // fade does not end the talk.
                if (self) self->EnableButton();
            });
        return;
    }
    // From the third talk on there is nothing left to change.
    if (m_State == PhoneCallState::Talking) return;
    // Read before the state is overwritten, because only an incoming call has an answer animation.
    const bool ringing = m_State == PhoneCallState::Receiving;
    m_State = PhoneCallState::Talking;
    if (m_Group) m_Group->SetBlocksRaycasts(false);
    if (ringing) Answer();
}

// The first fade is appended and the others join it, so all run side by side and the whole change
// takes 0.5 s.
void StoryPhoneCallUI::Answer() {
    Engine::Ref<Engine::RectTransform> left(m_LeftIcon);
    auto seq = Engine::Sequence::Create();
    seq.Append(StoryTweens::Fade(m_LeftReject, 0, 0.5f).OnComplete([left] {
        // The icon is switched off after its fade; doing it earlier would cut the fade short.
        if (left) left->gameObject()->SetActive(false);
    }));
    if (m_RightIcon) {
        seq.Join(Engine::Tweens::LocalRotate(m_RightIcon, {0, 0, 0}, 0.5f).SetEase(Ease::Linear));
        seq.Join(Engine::Tweens::AnchorPosX(m_RightIcon, 0, 0.5f).SetEase(Ease::InOutCirc));
    }
    seq.Join(StoryTweens::Fade(m_RightReceive, 0, 0.5f).SetEase(Ease::Linear));
    seq.Join(StoryTweens::Fade(m_RightReject, 1, 0.5f).SetEase(Ease::Linear));
    seq.SetTarget(Engine::Ref<Engine::Object>(this));
    m_Sequence = seq;
}

void StoryPhoneCallUI::EnableButton() {
    if (!m_Button) return;
    m_Button->SetInteractable(true);
    Engine::Ref<StoryPhoneCallUI> self(this);
    m_Button->onClick().Add([self] {
        if (self) self->OnClickButton();
    });
}

// One tap ends one talk: the button is turned off afterwards, so a further tap stops at the
// interactable check, and a connected call ignores taps altogether.
void StoryPhoneCallUI::OnClickButton() {
    if (m_State == PhoneCallState::Talking) return;
    if (m_Button && !m_Button->interactable()) return;
    if (StoryTalkUI* t = talkUI.get()) t->EndCurrentTalk();
    if (m_Button) m_Button->SetInteractable(false);
}

void StoryPhoneCallUI::OnLeaveTalk(const StoryTalk* talk) {
    StoryPendantUI::OnLeaveTalk(talk);
    // Refused data: the call goes after its first talk rather than staying for good.
    const int talkNum = m_Data ? m_Data->talkNum : 1;
    // With talkNum 2, leaving the first talk compares 1 with 2 and the call stays; leaving the
    // second compares 2 with 2 and it hides. Refused data never raises the count, so it needs the
    // second test.
    if (m_EnteredTalkCount >= talkNum || !m_Data) {
        if (!hiding()) StartHide();
    }
}

}  // namespace DrelkGame
