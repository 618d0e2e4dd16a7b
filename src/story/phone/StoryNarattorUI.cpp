#include "story/phone/StoryNarattorUI.h"
#include "story/StoryTalkUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "story/StoryTweens.h"
#include "story/Typewriter.h"
#include "story/phone/StoryPhoneSprites.h"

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
    m_IsTyping = true;
    const StoryForeground* f = storyTalk && storyTalk->foreground ? &*storyTalk->foreground : nullptr;
    m_Data = f ? dynamic_cast<const StoryNarattor*>(f->prefabData) : nullptr;
    if (!m_Data) {
        Engine::Log::Error("prefabData必须是Narattor");
        return;
    }
    if (m_Typewriter) m_Typewriter->ShowText(m_Data->LocalizationContent(), TypingEnd(), true);
}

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
    m_Ended = true;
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
            if (done) done();
        });
}

}  // namespace DrelkGame
