#include "story/StoryDialogUI.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "story/StoryTweens.h"
#include "story/Typewriter.h"

namespace DrelkGame {

using Engine::Ease;
using Engine::Vector2;
using Engine::Vector3;

void StoryDialogUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("bgRT", bgRT);
    v.Field("bgImg", bgImg);
    v.Field("characterName", characterName);
    v.Field("content", content);
    v.Field("speakDialogSprite", speakDialogSprite);
    v.Field("thinkDialogSprite", thinkDialogSprite);
    v.Field("narratorDialogSprite", narratorDialogSprite);
    v.Field("nameBgSprite", nameBgSprite);
    v.Field("SkipIconBtn", SkipIconBtn);
    v.Field("SkipTextBtn", SkipTextBtn);
    v.Field("nameBg", nameBg);
    v.Field("bubble", bubble);
}

void StoryDialogUI::Awake() {
    m_Rect = dynamic_cast<Engine::RectTransform*>(transform());
    m_BgRT = FindChild(bgRT);
    m_BgImg = FindChildComponent<Engine::Image>(bgImg);
    m_CharacterName = FindChildComponent<Engine::Text>(characterName);
    m_Content = FindChildComponent<Typewriter>(content);
    m_SkipIcon = FindChildComponent<Engine::Image>(SkipIconBtn);
    m_SkipText = FindChildComponent<Engine::Text>(SkipTextBtn);
    m_NameBg = FindChildComponent<Engine::Image>(nameBg);
    m_Bubble = FindChildComponent<Engine::Image>(bubble);
    // The thought bubble's dots come and go with it.
    if (m_Bubble)
        for (Engine::Graphic* g : m_Bubble->GetComponentsInChildren<Engine::Graphic>(true))
            if (g != m_Bubble) m_BubbleDots.push_back(g);
    m_Speak = Engine::UIAssetResolver::ResolveSprite(speakDialogSprite);
    m_Think = Engine::UIAssetResolver::ResolveSprite(thinkDialogSprite);
    m_Narrator = Engine::UIAssetResolver::ResolveSprite(narratorDialogSprite);
    m_NamePlate = Engine::UIAssetResolver::ResolveSprite(nameBgSprite);
    gameObject()->SetActive(false);
}

namespace {
void Show(Engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
std::shared_ptr<Engine::Sprite> DialogSprite(const StoryDialog& d, const std::string& own,
                                             const std::shared_ptr<Engine::Sprite>& fallback) {
    if (d.changeDialogBackground && !own.empty()) return Engine::UIAssetResolver::ResolveSprite(own);
    return fallback;
}
}  // namespace

float StoryDialogUI::GetTextWidth(Engine::Text* text) const {
    return text ? text->preferredWidth() : 0.0f;
}

float StoryDialogUI::GetContentHeight(const std::string& line) const {
    Engine::Text* text = m_Content ? m_Content->textComponent() : nullptr;
    if (!text) return 0;
    Engine::RectTransform* rt = text->rectTransform();
    float w = rt ? rt->rect().width : 0.0f;
    return text->cachedTextGeneratorForLayout().GetPreferredHeight(line,
                                                                   text->GetGenerationSettings({w, 0})) /
           text->pixelsPerUnit();
}

void StoryDialogUI::ShowContent(const StoryDialog* contentText, const std::string& name,
                                StoryTalk::TalkPosition position, bool withShowingAnimation,
                                bool hasSelections, std::function<void()> endAction) {
    m_HasSelections = hasSelections;
    gameObject()->SetActive(true);
    ShowTapToContinueTip(false, StoryDialog::TapToContinueTipsType::TapToContinueTipsTypeIcon);
    Show(m_Bubble, false);
    m_CurrentDialog = contentText;
    if (!contentText) return;
    const StoryDialog& d = *contentText;
    if (m_Rect) {
        m_Rect->SetAnchorMin({0.5f, 0.5f});
        m_Rect->SetAnchorMax({0.5f, 0.5f});
        m_Rect->SetAnchoredPosition({0, d.positionVerticalOffset + kVerticalOffset});
        m_Rect->SetSizeDelta({kStartWidth, kStartHeight});
    }
    using DT = StoryDialog::StoryDialogType;
    auto namePlate = [&] {
        Show(m_NameBg, true);
        if (m_NameBg) m_NameBg->SetSprite(DialogSprite(d, d.dialogNameBgSprite, m_NamePlate));
        if (m_CharacterName) m_CharacterName->SetText(name);
    };
    switch (d.type) {
        case DT::Speaking:
        case DT::PhoneCall:
            if (m_BgImg) m_BgImg->SetSprite(DialogSprite(d, d.dialogBackgroundSprite, m_Speak));
            namePlate();
            break;
        case DT::Thinking:
            Show(m_Bubble, true);
            if (m_BgImg) m_BgImg->SetSprite(DialogSprite(d, d.dialogBackgroundSprite, m_Think));
            namePlate();
            break;
        case DT::Narrator:
            if (m_BgImg) m_BgImg->SetSprite(DialogSprite(d, d.dialogBackgroundSprite, m_Narrator));
            Show(m_NameBg, false);
            if (m_NameBg) m_NameBg->SetSprite(nullptr);
            if (m_CharacterName) m_CharacterName->SetText("");
            if (m_Rect) {
                Vector2 min = m_Rect->offsetMin(), max = m_Rect->offsetMax();
                m_Rect->SetAnchorMin({0, 0.5f});
                m_Rect->SetAnchorMax({1, 0.5f});
                m_Rect->SetOffsetMin({0, min.y});
                m_Rect->SetOffsetMax({0, max.y});
            }
            break;
        default:
            break;
    }
    if (m_CharacterName)
        StoryTweens::SetWidth(m_CharacterName->rectTransform(),
                              std::max(52.0f, GetTextWidth(m_CharacterName)));
    if (m_Content) {
        m_Content->ClearText();
        // A narrator line sits on the dark narrator bubble: light text there, the template's elsewhere.
        if (Engine::Text* line = m_Content->textComponent()) {
            if (!m_LineColorKnown) m_LineColor = line->color(), m_LineColorKnown = true;
            line->SetColor(d.type == DT::Narrator ? kNarratorLineColor : m_LineColor);
        }
        StoryTweens::SetAlpha(m_Content->textComponent(), 1);
    }
    auto place = [&](float bgScaleX, Vector2 corner, float nameX) {
        if (m_BgImg) m_BgImg->transform()->SetLocalScale({bgScaleX, 1, 1});
        if (m_CharacterName) {
            Engine::RectTransform* rt = m_CharacterName->rectTransform();
            rt->SetAnchorMin(corner);
            rt->SetAnchorMax(corner);
            rt->SetAnchoredPosition({nameX, rt->anchoredPosition().y});
        }
        if (m_NameBg) {
            Engine::RectTransform* rt = m_NameBg->rectTransform();
            rt->SetAnchorMin(corner);
            rt->SetAnchorMax(corner);
            rt->SetPivot(corner);
            rt->SetAnchoredPosition({0, -26.5f});
        }
    };
    if (position == StoryTalk::TalkPosition::Left)
        place(1, {0, 1}, kNameX);
    else if (position == StoryTalk::TalkPosition::Right)
        place(-1, {1, 1}, -kNameX);
    if (m_NameBg) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_NameBg->rectTransform());

    const float target =
        GetContentHeight(d.LocalizationText()) + kTextPadding + (hasSelections ? 0 : kNoChoicePadding);
    if (!withShowingAnimation) {
        StoryTweens::SetHeight(m_Rect, target);
        ShowDialogContent(contentText, std::move(endAction));
        return;
    }
    StoryTweens::SetHeight(m_Rect, kCollapsedHeight);
    if (m_BgRT) m_BgRT->SetActive(true);
    for (Engine::Graphic* g :
         {static_cast<Engine::Graphic*>(m_BgImg), static_cast<Engine::Graphic*>(m_NameBg),
          static_cast<Engine::Graphic*>(m_Bubble), static_cast<Engine::Graphic*>(m_CharacterName)})
        if (g) g->SetColor({1, 1, 1, 0});
    for (Engine::Graphic* g : m_BubbleDots) g->SetColor({1, 1, 1, 0});
    m_ShowSequence.Kill();
    Engine::Ref<StoryDialogUI> self(this);
    m_ShowSequence = Engine::Sequence::Create();
    m_ShowSequence.Append(StoryTweens::Fade(m_BgImg, 1, 0.3f).SetEase(Ease::InOutCubic))
        .Join(StoryTweens::Fade(m_NameBg, 1, 0.3f).SetEase(Ease::InOutCubic))
        .Join(StoryTweens::Fade(m_CharacterName, 1, 0.3f).SetEase(Ease::InOutCubic))
        .Join(StoryTweens::Fade(m_Bubble, 1, 0.3f).SetEase(Ease::InOutCubic));
    for (Engine::Graphic* g : m_BubbleDots)
        m_ShowSequence.Join(StoryTweens::Fade(g, 1, 0.3f).SetEase(Ease::InOutCubic));
    m_ShowSequence.Append(StoryTweens::Height(m_Rect, target, 0.2f).SetEase(Ease::InOutCubic))
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([self, contentText, endAction] {
            if (self) self->ShowDialogContent(contentText, endAction);
        });
}

void StoryDialogUI::ShowDialogContent(const StoryDialog* contentText, std::function<void()> endAction) {
    m_TypingEndAction = std::move(endAction);
    m_IsTyping = true;
    if (!m_Content || !contentText) {
        OnTypingFinished();
        return;
    }
    Engine::Ref<StoryDialogUI> self(this);
    m_Content->ShowText(
        contentText->LocalizationText(),
        [self] {
            if (self) self->OnTypingFinished();
        },
        true);
}

void StoryDialogUI::OnTypingFinished() {
    m_IsTyping = false;
    if (auto action = std::exchange(m_TypingEndAction, nullptr)) action();
    if (m_CurrentDialog) ShowTapToContinueTip(true, m_CurrentDialog->tapToContinueTipsType);
}

bool StoryDialogUI::HandleSelfClick(const ClickArgs* /*args*/) {
    if (!m_IsTyping || !m_CurrentDialog || !m_TypingEndAction || !m_Content) return false;
    Engine::Ref<StoryDialogUI> self(this);
    m_Content->ShowText(
        m_CurrentDialog->LocalizationText(),
        [self] {
            if (self) self->OnTypingFinished();
        },
        false);
    return true;
}

void StoryDialogUI::ShowTapToContinueTip(bool show, StoryDialog::TapToContinueTipsType type) {
    using TT = StoryDialog::TapToContinueTipsType;
    if (!show || m_HasSelections) {
        Show(m_SkipIcon, false);
        Show(m_SkipText, false);
        return;
    }
    TT own = m_CurrentDialog ? m_CurrentDialog->tapToContinueTipsType : type;
    Show(m_SkipIcon, own == TT::TapToContinueTipsTypeIcon);
    Show(m_SkipText, own == TT::TapToContinueTipsTypeText);
    m_TipSequence.Kill();
    if (type == TT::TapToContinueTipsTypeIcon && m_SkipIcon) {
        Engine::RectTransform* rt = m_SkipIcon->rectTransform();
        rt->SetAnchoredPosition({rt->anchoredPosition().x, 30});
        m_TipSequence = Engine::Sequence::Create();
        m_TipSequence.Append(Engine::Tweens::AnchorPosY(rt, 35, 0.5f).SetEase(Engine::Tween::Defaults().ease))
            .Append(Engine::Tweens::AnchorPosY(rt, 30, 0.5f).SetEase(Engine::Tween::Defaults().ease))
            .SetLoops(-1)
            .SetTarget(Engine::Ref<Engine::Object>(rt));
    }
}

void StoryDialogUI::HideContent(std::function<void()> endAction) {
    if (m_Content) m_Content->StopAllCoroutines();
    m_ShowSequence.Kill();
    if (m_Content && m_Content->gameObject()->activeInHierarchy())
        StartCoroutine(m_Content->BeforeFadeText());
    Engine::Ref<StoryDialogUI> self(this);
    m_ShowSequence = Engine::Sequence::Create();
    m_ShowSequence
        .Insert(0, StoryTweens::Fade(m_Content ? m_Content->textComponent() : nullptr, 0, 0.3f)
                       .SetEase(Ease::InOutCubic))
        .Insert(0.1f, StoryTweens::Height(m_Rect, kCollapsedHeight, 0.3f))
        .Insert(0.1f, StoryTweens::Fade(m_BgImg, 0, 0.2f).SetEase(Ease::InOutCubic))
        .Insert(0, StoryTweens::Fade(m_NameBg, 0, 0.2f).SetEase(Ease::InOutCubic))
        .Insert(0, StoryTweens::Fade(m_CharacterName, 0, 0.2f).SetEase(Ease::InOutCubic))
        .Insert(0, StoryTweens::Fade(m_Bubble, 0, 0.2f).SetEase(Ease::InOutCubic));
    for (Engine::Graphic* g : m_BubbleDots)
        m_ShowSequence.Insert(0, StoryTweens::Fade(g, 0, 0.2f).SetEase(Ease::InOutCubic));
    m_ShowSequence.SetTarget(Engine::Ref<Engine::Object>(this)).OnComplete([self, endAction] {
        if (!self) return;
        if (self->m_Content) self->m_Content->ClearText();
        if (endAction) endAction();
    });
    ShowTapToContinueTip(false, StoryDialog::TapToContinueTipsType::TapToContinueTipsTypeIcon);
}

}  // namespace DrelkGame
