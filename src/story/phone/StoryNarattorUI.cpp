/*
 * StartPrefab stores the end callback, sizes the panel for the whole text and starts the
 * typewriter. m_IsTyping then decides what HandleSelfClick does with a tap: finish the text, or
 * call the stored callback. EndPrefab fades the text out and reports back when the fade is done.
 */
#include "story/phone/StoryNarattorUI.h"
#include "story/StoryTalkUI.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "story/StoryTweens.h"
#include "story/Typewriter.h"
#include "story/phone/StoryPhoneSprites.h"
#include "ui/layout/TextSizeUtility.h"

namespace DrelkGame {

void StoryNarattorUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("typewriter", typewriter);
}

void StoryNarattorUI::Awake() {
    m_Typewriter = StoryPhoneSprites::Get<Typewriter>(transform(), typewriter);
}

void StoryNarattorUI::OnDestroy() {
    m_Fade.Kill();
}

// The typewriter may call this late, so the callback holds a Ref and tests it before touching the
// screen.
std::function<void()> StoryNarattorUI::TypingEnd() {
    Engine::Ref<StoryNarattorUI> self(this);
    return [self] {
        if (self) self->OnTypingFinished();
    };
}

void StoryNarattorUI::StartPrefab(const StoryTalk* storyTalk, const StoryTalk* /*lastTalk*/,
                                  std::function<void()> endAction) {
    m_EndAction = std::move(endAction);
    m_AutoEnd = storyTalk && storyTalk->isAutoEnd;
    // Set before ShowText, so a typewriter that finishes at once still leaves the flag cleared.
    m_IsTyping = true;
    const StoryForeground* f = storyTalk && storyTalk->foreground ? &*storyTalk->foreground : nullptr;
    m_Data = f ? dynamic_cast<const StoryNarattor*>(f->prefabData) : nullptr;
    if (!m_Data) {
        Engine::Log::Error("prefabData必须是Narattor");
        return;
    }
    // Fitted before typing starts, so the panel has its final size from the first letter.
    FitToText(m_Data->LocalizationContent());
    if (m_Typewriter) m_Typewriter->ShowText(m_Data->LocalizationContent(), TypingEnd(), true);
}

void StoryNarattorUI::FitToText(const std::string& text) {
    Engine::Text* label = m_Typewriter ? m_Typewriter->textComponent() : nullptr;
    auto* rect = label ? dynamic_cast<Engine::RectTransform*>(label->transform()) : nullptr;
    auto* panel = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
    if (!panel) return;
    auto* quill = dynamic_cast<Engine::RectTransform*>(panel->Find("Quill"));
    // The negative height marks sizes not read yet. They are taken once, before anything is
    // changed; reading them again later would add new growth to an already grown panel.
    if (m_BaseTextHeight < 0) {
        m_BaseTextHeight = rect->sizeDelta().y;
        m_BasePanelHeight = panel->sizeDelta().y;
        m_BaseFontSize = label->fontSize();
        m_BaseQuillY = quill ? quill->anchoredPosition().y : 0;
    }
    // An earlier long text may have shrunk the type, so each fit starts from the template's size.
    label->SetFontSize(m_BaseFontSize);
    const float width = rect->sizeDelta().x;
    float height = TextSizeUtility::GetPreferredSize(text, label, width).y;
    // Goes down one size at a time until the text fits kMaxTextHeight or the type reaches
    // kMinFontSize.
    while (height > kMaxTextHeight && label->fontSize() > kMinFontSize) {
        label->SetFontSize(label->fontSize() - 1);
        height = TextSizeUtility::GetPreferredSize(text, label, width).y;
    }
    // Never below the template's height and never above the limit. With a base of 100, a text of
    // 180 grows the panel by 80 and raises the quill by 40; a text still 700 high at the smallest
    // type is held at 520.
    const float textHeight = std::max(m_BaseTextHeight, std::min(height, kMaxTextHeight));
    const float grow = textHeight - m_BaseTextHeight;
    rect->SetSizeDelta({width, textHeight});
    panel->SetSizeDelta({panel->sizeDelta().x, m_BasePanelHeight + grow});
    // The quill stays on the panel's top edge.
    if (quill) quill->SetAnchoredPosition({quill->anchoredPosition().x, m_BaseQuillY + grow / 2});
}

// Returns true when the tap was used here. While typing, the text is shown again with the last
// argument false, and m_IsTyping is cleared through TypingEnd; without a typewriter it is cleared
// directly.
bool StoryNarattorUI::HandleSelfClick(const ClickArgs* /*args*/) {
    if (m_IsTyping) {
        if (!m_Data) return false;
        if (m_Typewriter)
            m_Typewriter->ShowText(m_Data->LocalizationContent(), TypingEnd(), false);
        else
            m_IsTyping = false;
        return true;
    }
    if (m_AutoEnd || !m_EndAction) return false;
    // One end per talk, whatever taps follow.
    if (m_Ended) return true;
    // Set before the call, so a tap handled while the action runs can't end the talk twice.
    m_Ended = true;
    // A local copy stays valid even if the action replaces m_EndAction or destroys this screen.
    auto action = m_EndAction;
    action();
    return true;
}

void StoryNarattorUI::EndPrefab(const StoryTalk* /*storyTalk*/, const StoryTalk* /*nextTalk*/,
                                std::function<void()> endCompletedAction) {
    Engine::Text* label = m_Typewriter ? m_Typewriter->textComponent() : nullptr;
    m_Fade.Kill();
    m_Fade = Engine::Sequence::Create();
    m_Fade.Append(StoryTweens::Fade(label, 0, 0.3f))
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([done = std::move(endCompletedAction)] {
            // Calling an empty std::function throws, so a missing callback is skipped.
            if (done) done();
        });
}

}  // namespace DrelkGame
