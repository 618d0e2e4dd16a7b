/*
 * Shows a live stream over several talks, with viewers' comments scrolling in. OnInit fills in the
 * stream's fixed parts and resets the counters, and each OnEnterTalk selects that talk's list of
 * comments. A single coroutine, started with the first talk, keeps adding comments from whichever
 * list is selected, through AddBullet, which also limits and hides old ones. OnLeaveTalk stops it
 * and hides the overlay once the last list's talk is left.
 */
#include "story/phone/StoryLiveStreamUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/StoryTalkUI.h"
#include "story/phone/StoryPhoneSprites.h"
#include "ui/layout/TextSizeUtility.h"
#include "ui/richtext/ShowOffEmoji.h"

namespace DrelkGame {

void StoryBulletUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("text", text);
    v.Field("outerRT", outerRT);
}

Engine::Text* StoryBulletUI::Label() {
    return StoryPhoneSprites::Get<Engine::Text>(transform(), text);
}

void StoryBulletUI::UpdateUI(const StoryBulletScreen& bulletData) {
    // The whole marked-up line is kept because GetPreferHeight measures it later. UpdateUI
    // therefore has to come first.
    m_FullText = "<color=#77FFFF>" + bulletData.sender + ": </color>" + bulletData.LocalizationContent();
    Engine::Text* label = Label();
    if (!label) return;
    if (auto* emoji = label->gameObject()->GetComponent<ShowOffEmoji>())
        emoji->SetText(m_FullText);
    else
        label->SetText(m_FullText);
}

// Computes the row's height from its text, without waiting for a layout pass. With an outer width
// of 400 and paddings of 10 left and right, the text wraps at 380; a text 60 high with 8 above and
// below gives 76. The text is measured in its placeholder form, as emoji take their room through
// placeholders.
float StoryBulletUI::GetPreferHeight() {
    Engine::RectTransform* outer = StoryPhoneSprites::Rect(transform(), outerRT);
    auto* group = gameObject()->GetComponent<Engine::HorizontalLayoutGroup>();
    Engine::RectOffset pad = group ? group->padding() : Engine::RectOffset{};
    float width = (outer ? outer->sizeDelta().x : 0) - pad.left - pad.right;
    Engine::Vector2 size =
        TextSizeUtility::GetPreferredSize(ShowOffEmoji::GetPlaceHolderString(m_FullText), Label(), width);
    return size.y + pad.top + pad.bottom;
}

void StoryLiveStreamUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("mainRT", mainRT);
    v.Field("anchorImg", anchorImg);
    v.Field("anchorName", anchorName);
    v.Field("watchNum", watchNum);
    v.Field("bulletParentRT", bulletParentRT);
    v.Field("bulletUIPrefab", bulletUIPrefab);
}

void StoryLiveStreamUI::Awake() {
    m_BulletParent = StoryPhoneSprites::Rect(transform(), bulletParentRT);
    m_BulletTemplate = StoryPhoneSprites::Find(transform(), bulletUIPrefab);
    if (m_BulletTemplate) m_BulletTemplate->SetActive(false);
}

void StoryLiveStreamUI::OnDestroy() {
    m_Slide.Kill();
    // The column was moved under another parent in OnInit, so it does not go away with this object
    // and has to be destroyed here.
    if (m_MovedColumn) Engine::Object::Destroy(m_MovedColumn.get());
}

void StoryLiveStreamUI::OnInit(const StoryPendant* data, StoryTalkUI* owner) {
    StoryPendantUI::OnInit(data, owner);
    // Behind the talk's own pieces, so its lines still show over the stream; the comments go
    // between the characters and the dialog box, so no one stands in front of them.
    transform()->SetAsFirstSibling();
    Engine::Transform* column = m_BulletParent ? m_BulletParent->parent() : nullptr;
    Engine::Transform* dialog = owner ? owner->transform()->Find(owner->dialogUI) : nullptr;
    if (column && dialog && dialog->parent() && !m_MovedColumn) {
        // The column keeps its place on the screen while it changes parent, then takes the
        // dialog's index, which puts it directly before the dialog and so behind it. m_MovedColumn
        // makes sure that this happens only once, even if OnInit runs again.
        column->SetParent(dialog->parent(), true);
        column->SetSiblingIndex(dialog->GetSiblingIndex());
        m_MovedColumn = column->gameObject();
    }
    m_Data = dynamic_cast<const StoryLiveStreaming*>(data);
    if (!m_Data) {
        Engine::Log::Error("Live Stream数据为空，或者格式错误");
        return;
    }
    if (Engine::RectTransform* main = StoryPhoneSprites::Rect(transform(), mainRT)) {
        if (auto* canvas = gameObject()->GetComponentInParent<Engine::Canvas>()) {
            Engine::Rect px = canvas->pixelRect();
            // Turns pixels into canvas units: 1080 x 2400 pixels at factor 1.5 become 720 x 1600.
            // A factor of zero or less counts as 1.
            float f = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
            main->SetSizeDelta({px.width / f, px.height / f});
        }
    }
    if (auto* name = StoryPhoneSprites::Get<Engine::Text>(transform(), anchorName))
        name->SetText(m_Data->LocalizationAnchorName());
    if (auto* num = StoryPhoneSprites::Get<Engine::Text>(transform(), watchNum))
        num->SetText(m_Data->LocalizationWatchNum());
    StoryPhoneSprites::Set(StoryPhoneSprites::Get<Engine::Image>(transform(), anchorImg), m_Data->anchorImg);
    // OnEnterTalk counts up before it reads, so -1 makes the first talk use list 0. Comments left
    // from an earlier start are destroyed with the reset.
    m_TalkIndex = -1;
    m_BulletStarted = false;
    for (Engine::GameObject* go : m_Queue) Engine::Object::Destroy(go);
    m_Queue.clear();
}

void StoryLiveStreamUI::HideBulletsThatDoNotFit() {
    auto* column = m_BulletParent ? dynamic_cast<Engine::RectTransform*>(m_BulletParent->parent()) : nullptr;
    if (!column) return;
    auto* layout = m_BulletParent->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing() : 0;
    const float room = column->rect().height;
    float used = 0;
    bool full = false;
    // Newest first: the newest always shows; an older one only while it fits whole.
    for (auto it = m_Queue.rbegin(); it != m_Queue.rend(); ++it) {
        // The height the column's layout gives it.
        auto* item = dynamic_cast<Engine::RectTransform*>((*it)->transform());
        const float h = (item ? item->rect().height : 0) + (it == m_Queue.rbegin() ? 0 : spacing);
        // Once one comment does not fit, all older ones stay hidden too, even a short one that
        // would fit, so no gap appears in the column. With 200 of room, spacing 10 and rows 80
        // high, the newest uses 80, the second brings it to 170, and the third would need 260 and
        // is hidden.
        full = full || (it != m_Queue.rbegin() && used + h > room);
        if (!full) used += h;
        (*it)->SetActive(!full);
    }
}

void StoryLiveStreamUI::OnEnterTalk(const StoryTalk* /*talk*/) {
    if (!m_Data) return;
    ++m_TalkIndex;
    m_BulletIndex = 0;
    // When there are more talks than lists, the last list stays selected and starts again from its
    // first comment.
    if (m_TalkIndex < static_cast<int>(m_Data->totalBullets.size())) {
        m_CurBullets = &m_Data->totalBullets[m_TalkIndex].bulletList;
        if (m_CurBullets->empty()) Engine::Log::Error("bullet screen列表不能为空");
    }
    // Later talks only change the list; a second routine would double the pace of the comments.
    if (!m_BulletStarted) {
        m_BulletStarted = true;
        StartCoroutine(BulletRoutine());
    }
}

Engine::Coroutine StoryLiveStreamUI::BulletRoutine() {
    // The first comments appear at once and without the slide, so the stream does not open empty.
    // The loop after them has no end of its own and runs until the coroutines are stopped.
    for (int i = 0; i < FirstBulletCount; ++i) AddBullet(false);
    for (;;) {
        co_await Engine::WaitForSeconds(BulletInterval);
        AddBullet(true);
    }
}

void StoryLiveStreamUI::AddBullet(bool anim) {
    // An empty list (or none yet) shows no comment rather than reading past it.
    if (!m_CurBullets || m_CurBullets->empty() || !m_BulletTemplate || !m_BulletParent) return;
    // The index only grows and the remainder wraps it: with 3 comments, index 4 shows the second
    // one again.
    const StoryBulletScreen& data = (*m_CurBullets)[m_BulletIndex % m_CurBullets->size()];
    Engine::GameObject* go = Engine::Instantiate(m_BulletTemplate, m_BulletParent);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    auto* ui = go->GetComponent<StoryBulletUI>();
    if (ui) ui->UpdateUI(data);
    m_Queue.push_back(go);
    // New comments join at the back, so the front is the oldest. Each call adds one, so removing
    // one is enough to keep the limit.
    if (m_Queue.size() > kMaxBullets) {
        Engine::Object::Destroy(m_Queue.front());
        m_Queue.pop_front();
    }
    HideBulletsThatDoNotFit();
    if (anim && ui) {
        auto* layout = m_BulletParent->gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
        float spacing = layout ? layout->spacing() : 0;
        // Starts the column lower by the new row's height plus the spacing, for example at -86 for
        // a row of 76 and a spacing of 10, and then slides it back to 0. The older rows thus seem
        // to move up from where they were instead of jumping. The running slide is stopped so that
        // it does not pull at the same position.
        m_BulletParent->SetAnchoredPosition(
            {m_BulletParent->anchoredPosition().x, -(ui->GetPreferHeight() + spacing)});
        m_Slide.Kill();
        m_Slide = Engine::Sequence::Create();
        m_Slide.Append(Engine::Tweens::AnchorPosY(m_BulletParent, 0, 0.3f).SetEase(Engine::Ease::InOutCirc))
            .SetTarget(Engine::Ref<Engine::Object>(this));
    }
    ++m_BulletIndex;
}

void StoryLiveStreamUI::OnLeaveTalk(const StoryTalk* talk) {
    StoryPendantUI::OnLeaveTalk(talk);
    // Refused data: the overlay goes after its first talk.
    const int lists = m_Data ? static_cast<int>(m_Data->totalBullets.size()) : 0;
    // With 2 lists, leaving the talk at index 1 ends the overlay, while leaving index 0 keeps it
    // for the next talk.
    if (!m_Data || m_TalkIndex >= lists - 1) {
        StopAllCoroutines();
        StartHide();
    }
}

}  // namespace DrelkGame
