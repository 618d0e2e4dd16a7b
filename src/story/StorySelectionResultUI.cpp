/*
 * Shows one line of text and plays its whole life as a single tween sequence, after which the
 * object switches itself off. ShowText resets position, scale and alpha first, so the object can
 * be used again for the next line.
 */
#include "story/StorySelectionResultUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "story/StoryLocalization.h"

namespace DrelkGame {

void StorySelectionResultUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("text", text);
    v.Field("hideAnchoredPos", hideAnchoredPos);
    v.Field("showInterval", showInterval);
    v.Field("hideInterval", hideInterval);
    v.Field("stayInterval", stayInterval);
}

void StorySelectionResultUI::Awake() {
    Engine::Transform* t = transform()->Find(text);
    m_Text = t ? t->gameObject()->GetComponent<Engine::Text>() : nullptr;
    m_Group = GetComponent<Engine::CanvasGroup>();
}

void StorySelectionResultUI::ShowText(const std::string& content, int contentId) {
    gameObject()->SetActive(true);
    // The children may not have been looked up yet when the first text arrives, so the lookup is
    // made here if needed.
    if (!m_Text) Awake();
    if (m_Text) m_Text->SetText(StoryLocalization::Text(content, contentId));
    auto* rt = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rt) return;
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalScale({0.1f, 0.1f, 0});
    if (m_Group) m_Group->SetAlpha(0);
    // The tween reads and writes alpha through this reference; without a group the fades do
    // nothing while the movement still runs.
    Engine::Ref<Engine::CanvasGroup> group(m_Group);
    auto alpha = [group](float to, float duration) {
        return Engine::Tween::To([group] { return group ? group->alpha() : 0.0f; },
                                 [group](float a) {
                                     if (group) group->SetAlpha(a);
                                 },
                                 to, duration)
            .SetEase(Engine::Ease::Linear);
    };
    Engine::Ref<StorySelectionResultUI> self(this);
    // Each Join runs together with the step appended before it. With the default intervals the
    // line grows in until 0.6 seconds, holds until 1.2, and moves and fades until 1.8.
    Engine::Sequence s = Engine::Sequence::Create();
    s.Append(Engine::Tweens::Scale(rt, Engine::Vector3{1, 1, 1}, showInterval).SetEase(Engine::Ease::OutBack))
        .Join(alpha(1, showInterval))
        .AppendInterval(stayInterval)
        .Append(Engine::Tweens::AnchorPos(rt, hideAnchoredPos, hideInterval).SetEase(Engine::Ease::InOutCirc))
        .Join(alpha(0, hideInterval))
        .SetTarget(Engine::Ref<Engine::Object>(this))
        .OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
}

}  // namespace DrelkGame
