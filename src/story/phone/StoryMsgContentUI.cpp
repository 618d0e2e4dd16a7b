/*
 * Plays the conversation in the chat panel and takes the player's replies. Init clones a bubble
 * per message and hides the later ones; StartPlay then runs the PlayConversation coroutine, which
 * reveals them in order. m_IsWaiting is the gate: the coroutine sets it and checks it once a
 * frame, and the typing coroutine or a button handler clears it. m_OptionsLive and m_ChoiceOpen
 * decide which taps count, and m_SelectedContentId carries a chosen reply to the next message.
 * Init has to run before StartPlay, because the coroutine reads m_Data and m_TalkUIs.
 */
#include "story/phone/StoryMsgContentUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundations/text/LocalizedPattern.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "shell/ui/ValueAreaParams.h"
#include "story/StoryManager.h"
#include "story/StoryPlace.h"
#include "story/StoryTweens.h"
#include "story/phone/StoryMsgTalkUI.h"
#include "story/phone/StoryPhoneSprites.h"
#include "ui/UIManager.h"
#include "ui/richtext/ShowOffEmoji.h"

namespace DrelkGame {

namespace {
// Without the framework's data tables the chat still plays, but the diamond bar is not opened and
// a paid reply is not charged.
bool FrameworkRuns() {
    return Framework::Components::Get<Framework::DataTableComponent>() != nullptr;
}

// clearOld is for labels that are reused, such as the options: the emoji component's old children
// are destroyed before plain text is set, so nothing of an earlier emoji text remains.
void SetEmojiAware(Engine::Text* label, const std::string& text, bool clearOld) {
    if (!label) return;
    auto* emoji = label->gameObject()->GetComponent<ShowOffEmoji>();
    if (emoji && ShowOffEmoji::HasEmoji(text)) {
        emoji->SetText(text);
        return;
    }
    if (emoji && clearOld) emoji->DestroyAllChildren();
    label->SetText(text);
}
}  // namespace

void StoryMsgContentUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("AccountTxt", AccountTxt);
    v.Field("NameTxt", NameTxt);
    v.Field("ButtonText", ButtonText);
    v.Field("ConfirmBtn", ConfirmBtn);
    v.Field("AvatarImg", AvatarImg);
    v.Field("OpponentMsgPrefab", OpponentMsgPrefab);
    v.Field("MyMsgPrefab", MyMsgPrefab);
    v.Field("TalkListContentRect", TalkListContentRect);
    v.Field("selectStrText1", selectStrText1);
    v.Field("selectStrText2", selectStrText2);
    v.Field("selectDiamondText", selectDiamondText);
    v.Field("selectObj", selectObj);
    v.Field("selectUI", selectUI);
    v.Field("bgObj", bgObj);
    v.Field("upButton", upButton);
    v.Field("downButton", downButton);
}

void StoryMsgContentUI::Awake() {
    Engine::Transform* t = transform();
    m_Account = StoryPhoneSprites::Get<Engine::Text>(t, AccountTxt);
    m_Name = StoryPhoneSprites::Get<Engine::Text>(t, NameTxt);
    m_ButtonText = StoryPhoneSprites::Get<Engine::Text>(t, ButtonText);
    m_Confirm = StoryPhoneSprites::Get<Engine::Button>(t, ConfirmBtn);
    m_Avatar = StoryPhoneSprites::Get<Engine::Image>(t, AvatarImg);
    m_Opponent = StoryPhoneSprites::Find(t, OpponentMsgPrefab);
    m_Mine = StoryPhoneSprites::Find(t, MyMsgPrefab);
    for (Engine::GameObject* tpl : {m_Opponent, m_Mine})
        if (tpl) tpl->SetActive(false);
    m_Content = StoryPhoneSprites::Rect(t, TalkListContentRect);
    m_Option1 = StoryPhoneSprites::Get<Engine::Text>(t, selectStrText1);
    m_Option2 = StoryPhoneSprites::Get<Engine::Text>(t, selectStrText2);
    m_Price = StoryPhoneSprites::Get<Engine::Text>(t, selectDiamondText);
    m_Select = StoryPhoneSprites::Find(t, selectObj);
    m_SelectChoice = StoryPhoneSprites::Find(t, selectUI);
    m_Bg = StoryPhoneSprites::Find(t, bgObj);
    Engine::Ref<StoryMsgContentUI> self(this);
    if (auto* up = StoryPhoneSprites::Get<Engine::Button>(t, upButton))
        up->onClick().Add([self] {
            if (self) self->OnSelectUpBtn();
        });
    if (auto* down = StoryPhoneSprites::Get<Engine::Button>(t, downButton))
        down->onClick().Add([self] {
            if (self) self->OnSelectDownBtn();
        });
    if (m_Select) m_Select->SetActive(false);
}

void StoryMsgContentUI::OnDestroy() {
    m_Tween.Kill();
    CloseDiamondBar();
}

void StoryMsgContentUI::OpenDiamondBar() {
    if (!FrameworkRuns()) return;
    m_BarOpen = true;
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::SimpleValueAreaUI,
                            ValueAreaParams{ValueAreaKind::Diamond});
}

// Does nothing unless this panel opened the bar, so ApplyChoice and OnDestroy can both call it.
void StoryMsgContentUI::CloseDiamondBar() {
    if (!m_BarOpen) return;
    m_BarOpen = false;
    if (FrameworkRuns() && UIExtension::UI())
        UIExtension::CloseUIForm(UIExtension::UI(), UIFormType::SimpleValueAreaUI);
}

void StoryMsgContentUI::Init(const StoryMessage* storyMessage) {
    m_Data = storyMessage;
    m_IsWaiting = false;
    StoryManager* manager = StoryManager::Instance();
    // Kept because the payment of a reply is looked up and made by talk and message index.
    m_Talk = manager ? manager->CurrentTalk : nullptr;
    const StoryMessageTalk& head = storyMessage->highlightTalk;
    SetEmojiAware(m_Name, head.LocalizationName(), false);
    StoryPhoneSprites::Set(m_Avatar, head.avatar);
    if (m_Account) m_Account->SetText(head.LocalizationAccount());
    if (m_ButtonText) m_ButtonText->SetText(storyMessage->LocalizationButtonText());
    if (m_Confirm) m_Confirm->gameObject()->SetActive(false);
    m_TalkUIs.clear();
    for (size_t i = 0; i < storyMessage->talkList.size(); ++i) {
        const StoryMessageTalk& talk = storyMessage->talkList[i];
        Engine::GameObject* tpl = talk.isSelf ? m_Mine : m_Opponent;
        if (!tpl || !m_Content) continue;
        Engine::GameObject* go = Engine::Instantiate(tpl, m_Content);
        auto* bubble = go->GetComponent<StoryMsgTalkUI>();
        if (!bubble) continue;
        go->SetActive(true);
        bubble->Init(&talk);
        m_TalkUIs.push_back(bubble);
        // Init runs on an active bubble and its visibility is settled afterwards: with
        // defaultShownMsgNum 2, messages 0 and 1 stay visible and the rest wait for
        // PlayConversation.
        go->SetActive(static_cast<int32_t>(i) < storyMessage->defaultShownMsgNum);
    }
}

// endAction has two possible callers: the coroutine when the data asks for no confirm button, or a
// tap on that button. A further call would add another listener, so this is to be called once per
// panel.
void StoryMsgContentUI::StartPlay(std::function<void()> endAction) {
    StartCoroutine(PlayConversation(endAction));
    if (m_Confirm)
        m_Confirm->onClick().Add([endAction] {
            if (endAction) endAction();
        });
}

const StoryMessageTalk* StoryMsgContentUI::Current() const {
    return m_Current ? m_Current->TalkData() : nullptr;
}

void StoryMsgContentUI::SetOption(Engine::Text* label, const std::string& text) {
    SetEmojiAware(label, text, true);
}

// With choice true both buttons act; with false there is a single send option, which the down
// button alone answers.
void StoryMsgContentUI::ShowOptions(bool choice) {
    m_OptionsLive = true;
    m_ChoiceOpen = choice;
    if (m_Select) m_Select->SetActive(true);
    if (m_Bg) m_Bg->SetActive(false);
    if (m_SelectChoice) m_SelectChoice->SetActive(choice);
}

void StoryMsgContentUI::HideOptions() {
    m_OptionsLive = false;
    m_ChoiceOpen = false;
    if (m_Select) m_Select->SetActive(false);
    if (m_Bg) m_Bg->SetActive(true);
}

// Matches by id, not by position. A message without a variant for the chosen id falls back to its
// own text.
std::string StoryMsgContentUI::GetReplyContent(const StoryMessageTalk& data, int32_t id) {
    for (const StoryMessageTalkContent& c : data.talkContent)
        if (c.id == id) return c.LocalizationContent();
    return data.LocalizationContent();
}

Engine::Coroutine StoryMsgContentUI::PlayConversation(std::function<void()> endAction) {
    co_await Engine::WaitForSeconds(0.8f);
    Engine::Ref<StoryMsgContentUI> self(this);
    // Messages shown from the start are skipped. A negative count becomes 0 first, as casting -1
    // to size_t would give a huge index and skip the whole conversation.
    size_t i = m_Data->defaultShownMsgNum > 0 ? static_cast<size_t>(m_Data->defaultShownMsgNum) : 0;
    for (; i < m_TalkUIs.size(); ++i) {
        StoryMsgTalkUI* bubble = m_TalkUIs[i];
        const StoryMessageTalk& data = *bubble->TalkData();
        if (data.scrollOffset != 0 && m_Content) {
            m_Tween.Kill();
            m_Tween = Engine::Sequence::Create();
            // The offset is relative: from y 100, an offset of 60 scrolls to 160. The old tween is
            // killed before y is read, and the wait below equals the tween's duration, so the
            // message appears once the scroll is done.
            float y = m_Content->anchoredPosition().y + data.scrollOffset;
            m_Tween
                .Append(
                    Engine::Tweens::AnchorPosY(m_Content, y, ScrollDuration).SetEase(Engine::Ease::InOutCirc))
                .SetTarget(Engine::Ref<Engine::Object>(this));
            co_await Engine::WaitForSeconds(ScrollDuration);
        }
        // The message after a choice answers it: typing ends on the chosen variant and the send
        // option shows it.
        std::string text = data.LocalizationContent();
        // 0 stands for no pending choice, so a reply entry needs a non-zero id to select a
        // variant. The id is reset here, so it affects this one message.
        if (m_SelectedContentId != 0) {
            text = GetReplyContent(data, m_SelectedContentId);
            bubble->UpdateText(text, data.isSelf, 1);
            m_SelectedContentId = 0;
        }
        m_Current = bubble;
        if (data.isSelf) {
            // The player's own message is held back until a tap: its text stands on the send
            // option, and the bubble shows after OnSelectDownBtn clears m_IsWaiting.
            m_IsWaiting = true;
            ShowOptions(false);
            SetOption(m_Option2, text);
            while (m_IsWaiting) co_await Engine::NextFrame();
            bubble->Show();
        } else if (!data.image.empty()) {
            bubble->Show();
        } else {
            m_IsWaiting = true;
            bubble->UpdateText("..", data.isSelf, 1);
            bubble->Show();
            StartCoroutine(PlayTypingDots(text));
            while (m_IsWaiting) co_await Engine::NextFrame();
        }
        HideOptions();
        // A choice is recognised one message ahead and consumed here. If message 3 has just been
        // shown and 4 is a choice, i becomes 4 and the loop goes on to 5. Message 5 is not tested
        // for being a choice, so its own entries serve as text variants for the reply.
        StoryMsgTalkUI* next = i + 1 < m_TalkUIs.size() ? m_TalkUIs[i + 1] : nullptr;
        const size_t entries = next ? next->TalkData()->talkContent.size() : 0;
        if (entries == 1)
            Engine::Log::Warning(
                "StoryMsgContentUI: a choice needs two replies; one plays as a plain message");
        if (entries >= 2) {
            ++i;
            m_IsWaiting = true;
            m_Current = next;
            m_ChoiceIndex = i;
            const StoryMessageTalk& choice = *next->TalkData();
            ShowOptions(true);
            SetOption(m_Option1, choice.talkContent[0].LocalizationContent());
            SetOption(m_Option2, choice.talkContent[1].LocalizationContent());
            if (m_Price) m_Price->SetText(std::to_string(choice.talkContent[0].score));
            OpenDiamondBar();
            while (m_IsWaiting) co_await Engine::NextFrame();
            HideOptions();
        } else {
            // The pause applies when no choice follows; a choice waits for the tap instead.
            co_await Engine::WaitForSeconds(data.interval);
        }
    }
    if (m_Data->showButton)
        ShowConfirmButton();
    else if (endAction)
        endAction();
}

// Two, four and six dots show for 0.3 s each, then the text for 1 s, so PlayConversation is held
// for about 1.9 s. The text is taken by value, which keeps a copy in the coroutine across its
// waits.
Engine::Coroutine StoryMsgContentUI::PlayTypingDots(std::string text) {
    StoryMsgTalkUI* bubble = m_Current;
    const bool isSelf = bubble->TalkData()->isSelf;
    co_await Engine::WaitForSeconds(0.3f);
    bubble->UpdateText("....", isSelf, 1);
    co_await Engine::WaitForSeconds(0.3f);
    bubble->UpdateText("......", isSelf, 1);
    co_await Engine::WaitForSeconds(0.3f);
    bubble->UpdateText(text, isSelf, 1);
    co_await Engine::WaitForSeconds(1.0f);
    m_IsWaiting = false;
}

void StoryMsgContentUI::OnSelectUpBtn() {
    // Only while a reply is offered: a late or second tap charges nothing.
    if (!m_OptionsLive || !m_ChoiceOpen) return;
    const StoryMessageTalk* data = Current();
    if (!data || data->talkContent.empty()) {
        m_IsWaiting = false;
        return;
    }
    const StoryMessageTalkContent& paid = data->talkContent[0];
    // Bought before a restart: the chat starts over, the reply goes on without a charge.
    const bool paidBefore = m_Talk && StoryPlace::ReplyPaid(*m_Talk, m_ChoiceIndex);
    if (FrameworkRuns() && !paidBefore) {
        auto user = ProxyManager::userProxy();
        // The balance is tested first, and the charge runs only if it suffices. With a known talk
        // PayReply takes the payment under the same talk and index that ReplyPaid asks about;
        // otherwise the diamonds are taken directly and the comma expression yields true.
        const bool taken = user && user->Model().DiamondCount >= paid.score &&
                           (m_Talk ? StoryPlace::PayReply(*m_Talk, m_ChoiceIndex, paid.score)
                                   : (user->AddDiamond(-paid.score, true), true));
        // With 30 diamonds and a price of 50 the toast shows and the options stay live, so the
        // player can still take the free reply.
        if (!taken) {
            UIManager::Toast(LocalizedPattern::Get("39516", kNotEnoughDiamonds));
            return;
        }
    }
    // Recorded before ApplyChoice ends the wait, so the next message finds the id.
    m_SelectedContentId = paid.id;
    ApplyChoice(0);
}

// In a choice this takes the free entry at index 1; otherwise it is the send option and just
// releases PlayConversation.
void StoryMsgContentUI::OnSelectDownBtn() {
    if (!m_OptionsLive) return;
    const StoryMessageTalk* data = Current();
    if (m_ChoiceOpen && data && data->talkContent.size() > 1) {
        m_SelectedContentId = data->talkContent[1].id;
        ApplyChoice(1);
        return;
    }
    m_OptionsLive = false;
    m_IsWaiting = false;
}

// pos indexes talkContent, so the callers check its size first. Taps are switched off at the
// start, and the chosen text is in the bubble before m_IsWaiting is cleared, since
// PlayConversation then moves on to the answer.
void StoryMsgContentUI::ApplyChoice(int pos) {
    m_OptionsLive = false;
    if (pos < 0 || !m_Current) {
        m_IsWaiting = false;
        return;
    }
    const StoryMessageTalk& data = *m_Current->TalkData();
    m_Current->UpdateText(data.talkContent[pos].LocalizationContent(), data.isSelf, pos);
    m_Current->Show();
    m_IsWaiting = false;
    CloseDiamondBar();
}

void StoryMsgContentUI::ShowConfirmButton() {
    if (!m_Confirm) return;
    Engine::GameObject* go = m_Confirm->gameObject();
    go->SetActive(true);
    // m_Tween is shared with the scrolling, so a scroll still running is killed before the fade
    // takes over the handle.
    m_Tween.Kill();
    m_Tween = Engine::Sequence::Create();
    StoryPhoneSprites::JoinFade(m_Tween, go, true, 0.3f);
    m_Tween.SetTarget(Engine::Ref<Engine::Object>(this));
}

}  // namespace DrelkGame
