#include "story/StoryCloseUpUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIAssetResolver.h"
#include "story/StoryCanvas.h"
#include "story/StoryTweens.h"

namespace DrelkGame {

using Engine::Ease;

void StoryCloseUpUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("image", image);
    v.Field("mask", mask);
    v.Field("undertake", undertake);
}

void StoryCloseUpUI::Awake() {
    m_Image = FindChildComponent<Engine::Image>(image);
    m_Mask = FindChild(mask);
    m_Undertake = FindChildComponent<Engine::RawImage>(undertake);
    m_Rect = dynamic_cast<Engine::RectTransform*>(transform());
}

float StoryCloseUpUI::GetScreenHeightRatio() {
    if (m_ScreenHeightRatio < 0) {
        float ref = StoryCanvas::Reference(this).y;
        m_ScreenHeightRatio = ref > 0 ? StoryCanvas::Units(this).y / ref : 1.0f;
    }
    return m_ScreenHeightRatio;
}

void StoryCloseUpUI::SetOrder(int order) {
    m_Order = order;
    // Siblings draw in order: the close-ups take their slots again sorted by order.
    Engine::Transform* parent = transform()->parent();
    if (!parent) return;
    std::vector<int> slots;
    std::vector<StoryCloseUpUI*> views;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* view = parent->GetChild(i)->gameObject()->GetComponent<StoryCloseUpUI>()) {
            slots.push_back(i);
            views.push_back(view);
        }
    std::stable_sort(views.begin(), views.end(), [](const StoryCloseUpUI* a, const StoryCloseUpUI* b) {
        return a->m_Order < b->m_Order;
    });
    for (size_t i = 0; i < views.size(); ++i) views[i]->transform()->SetSiblingIndex(slots[i]);
}

void StoryCloseUpUI::Show(const StoryForeground* foreground, bool animation) {
    m_Foreground = foreground;
    gameObject()->SetActive(true);
    if (!foreground || !m_Image || !m_Rect) return;
    const StoryForeground& f = *foreground;
    const float r = GetScreenHeightRatio();
    const float width = r * std::fabs(f.closeUpWidth);
    const bool zero = std::fabs(f.closeUpWidth) < 1e-6f;
    Engine::Graphic* fading = m_Image;
    if (f.useUndertake()) {
        m_Image->SetEnabled(false);
        if (m_Mask) m_Mask->SetActive(true);
        fading = m_Undertake;
        if (!zero && m_Undertake) {
            if (f.closeUpWidth < 0) m_Undertake->transform()->SetLocalScale({-1, 1, 1});
            auto tex = m_Undertake->texture();
            float ratio = tex && tex->width() > 0 ? float(tex->height()) / float(tex->width()) : 1.0f;
            if (auto* mrt = dynamic_cast<Engine::RectTransform*>(m_Mask->transform()))
                mrt->SetSizeDelta({width * 0.5f, width * ratio * 0.75f});
            m_Undertake->rectTransform()->SetSizeDelta({width, width * ratio});
        }
    } else {
        m_Image->SetEnabled(true);
        if (m_Mask) m_Mask->SetActive(false);
        auto sprite = Engine::UIAssetResolver::ResolveSprite(f.closeUp);
        m_Image->SetSprite(sprite);
        if (sprite) {
            Engine::Rect sr = sprite->rect();
            float ppu = sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100.0f;
            if (zero) {
                m_Image->rectTransform()->SetSizeDelta({r * sr.width * 100 / ppu, r * sr.height * 100 / ppu});
            } else {
                if (f.closeUpWidth < 0) m_Image->transform()->SetLocalScale({-1, 1, 1});
                m_Image->rectTransform()->SetSizeDelta(
                    {width, sr.width > 0 ? width * sr.height / sr.width : width});
            }
        }
    }
    if (!animation) {
        StoryTweens::SetAlpha(m_Image, 1);
        m_Rect->SetAnchoredPosition(f.closeUpOffset);
        return;
    }
    const float duration =
        f.hasCustomEnterTime ? f.customCloseUpEnterTime : StoryCharacter::CLOSEUP_SHOW_TIME;
    const float delay = f.closeUpEnterDelay;
    using CE = StoryForeground::CloseUpEnterType;
    switch (f.closeUpEnterType) {
        case CE::FadeIn:
            m_Rect->SetAnchoredPosition(f.closeUpOffset);
            StoryTweens::SetAlpha(fading, 0);
            StoryTweens::Fade(fading, 1, duration).SetDelay(delay);
            break;
        case CE::MoveIn:
            StoryTweens::SetAlpha(m_Image, 1);
            m_Rect->SetAnchoredPosition(f.closeUpStartOffset);
            Engine::Tweens::AnchorPos(m_Rect, f.closeUpOffset, duration)
                .SetDelay(delay)
                .SetEase(Ease::InOutCubic);
            break;
        case CE::ScaleIn:
            m_Rect->SetAnchoredPosition(f.closeUpStartOffset);
            StoryTweens::SetAlpha(m_Image, 1);
            m_Rect->SetLocalScale({f.closeUpStartScale, f.closeUpStartScale, 1});
            Engine::Tweens::Scale(m_Rect, Engine::Vector3{1, 1, 1}, duration)
                .SetDelay(delay)
                .SetEase(Ease::Linear);
            Engine::Tweens::AnchorPos(m_Rect, f.closeUpOffset, duration)
                .SetDelay(delay)
                .SetEase(Ease::Linear);
            break;
    }
}

void StoryCloseUpUI::Finish(const std::function<void()>& endAction) {
    if (m_Image) m_Image->SetSprite(nullptr);
    if (m_Rect) m_Rect->SetSizeDelta({0, 0});
    gameObject()->SetActive(false);
    if (endAction) endAction();
}

void StoryCloseUpUI::Hide(std::function<void()> endAction) {
    if (!m_Foreground || !m_Foreground->closeUpExitAnim) {
        Finish(endAction);
        return;
    }
    Engine::Ref<StoryCloseUpUI> self(this);
    auto done = [self, endAction] {
        if (self) self->Finish(endAction);
    };
    using CE = StoryForeground::CloseUpEnterType;
    if (m_Foreground->closeUpEnterType == CE::MoveIn) {
        Engine::Tweens::AnchorPos(m_Rect, m_Foreground->closeUpStartOffset, StoryCharacter::CLOSEUP_HIDE_TIME)
            .SetEase(Ease::InOutCubic)
            .OnComplete(done);
    } else {
        Engine::Graphic* fading = m_Foreground->useUndertake() ? static_cast<Engine::Graphic*>(m_Undertake)
                                                               : static_cast<Engine::Graphic*>(m_Image);
        StoryTweens::Fade(fading, 0, StoryCharacter::CLOSEUP_HIDE_TIME).OnComplete(done);
    }
}

}  // namespace DrelkGame
