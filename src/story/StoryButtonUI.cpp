/*
 * Shows one button with a fade in and runs the given action once a click has faded it out. Show
 * arms the button and HandleClick disarms it until the next Show. Both use m_FadeSequence and kill
 * the old fade before starting their own.
 */
#include "story/StoryButtonUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/StoryTweens.h"

namespace DrelkGame {

using Engine::Ease;

void StoryButtonUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("text", text);
}

void StoryButtonUI::Awake() {
    m_Button = FindChildComponent<Engine::Button>(button);
    m_Image = FindChildComponent<Engine::Image>(button);
    m_Text = FindChildComponent<Engine::Text>(text);
    Engine::Ref<StoryButtonUI> self(this);
    if (m_Button)
        m_Button->onClick().Add([self] {
            if (self) self->HandleClick();
        });
}

void StoryButtonUI::Show(const StoryButton& storyButton, std::function<void()> clickAction) {
    m_ClickAction = std::move(clickAction);
    // Set before the fade in starts, so a press during it already counts.
    m_IsClickable = true;
    gameObject()->SetActive(true);
    if (m_Text) {
        m_Text->SetText(storyButton.ButtonLocalizationText());
        m_Text->SetFontSize(storyButton.buttonTextSize);
    }
    if (m_Image) {
        Engine::RectTransform* rt = m_Image->rectTransform();
        StoryTweens::SetWidth(rt, storyButton.buttonWidth);
        rt->SetAnchoredPosition({rt->anchoredPosition().x, storyButton.buttonOffsetY});
    }
    // A fade out left running would end by hiding the button just shown and calling the action.
    m_FadeSequence.Kill();
    StoryTweens::SetAlpha(m_Image, 0);
    StoryTweens::SetAlpha(m_Text, 0);
    m_FadeSequence = Engine::Sequence::Create();
    m_FadeSequence.Append(StoryTweens::Fade(m_Image, 1, 0.2f).SetEase(Ease::InOutCubic))
        .Join(StoryTweens::Fade(m_Text, 1, 0.2f).SetEase(Ease::InOutCubic))
        .SetTarget(Engine::Ref<Engine::Object>(this));
}

void StoryButtonUI::HandleClick() {
    if (!m_IsClickable) return;
    m_FadeSequence.Kill();
    Engine::Ref<StoryButtonUI> self(this);
    m_FadeSequence = Engine::Sequence::Create();
    m_FadeSequence.Append(StoryTweens::Fade(m_Image, 0, 0.2f).SetEase(Ease::InOutCubic))
        .Join(StoryTweens::Fade(m_Text, 0, 0.2f).SetEase(Ease::InOutCubic))
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([self] {
            if (!self) return;
            // Hidden before the action runs, since the action may call Show again and hiding
            // afterwards would undo that.
            self->gameObject()->SetActive(false);
            if (self->m_ClickAction) {
                // A copy is called because such a Show replaces m_ClickAction while the action is
                // still running.
                auto action = self->m_ClickAction;
                action();
            }
        });
    m_IsClickable = false;
}

}  // namespace DrelkGame
