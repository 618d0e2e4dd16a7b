#include "story/StoryCharacterUI.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "story/StoryCanvas.h"

namespace DrelkGame {

using Engine::Ease;
using Engine::Vector3;

void StoryCharacterUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("characterImage", characterImage);
    v.Field("undertakeObj", undertakeObj);
    v.Field("undertakeMaskRect", undertakeMaskRect);
}

void StoryCharacterUI::Awake() {
    m_Image = FindChildComponent<Engine::Image>(characterImage);
    m_Undertake = FindChild(undertakeObj);
    if (Engine::GameObject* mask = FindChild(undertakeMaskRect))
        m_UndertakeMask = dynamic_cast<Engine::RectTransform*>(mask->transform());
}

void StoryCharacterUI::Show(const StoryForeground& foreground, const StoryDialog* dialog,
                            StoryTalk::TalkPosition position, std::function<void()> endAction,
                            bool withAnimation) {
    gameObject()->SetActive(true);
    if (!m_Image) return;
    const bool phone = foreground.characterSizeType == StoryForeground::CharacterSizeType::PhoneCallSize;
    const float c = phone ? 0.6f : 1.0f;
    Engine::RectTransform* rt = m_Image->rectTransform();
    if (foreground.useUndertake()) {
        if (m_Undertake) m_Undertake->SetActive(true);
        if (foreground.changeUndertakeBackground && !foreground.undertakeBackground.empty())
            m_Image->SetSprite(Engine::UIAssetResolver::ResolveSprite(foreground.undertakeBackground));
        if (m_UndertakeMask) {
            m_UndertakeMask->SetOffsetMin(
                {foreground.undertakeMaskHorizontal.x, foreground.undertakeMaskVertical.x});
            m_UndertakeMask->SetOffsetMax(
                {foreground.undertakeMaskHorizontal.y, foreground.undertakeMaskVertical.y});
        }
        rt->SetSizeDelta({231, 280});
        m_Image->SetEnabled(false);
    } else {
        if (m_Undertake) m_Undertake->SetActive(false);
        m_Image->SetEnabled(true);
        std::string key = foreground.GetStatusSprite();
        auto sprite = key.empty() ? nullptr : Engine::UIAssetResolver::ResolveSprite(key);
        m_Image->SetSprite(sprite);
        if (sprite) {
            float ppu = sprite->pixelsPerUnit() > 0 ? sprite->pixelsPerUnit() : 100.0f;
            rt->SetSizeDelta({sprite->rect().width * 100 / ppu, sprite->rect().height * 100 / ppu});
        } else {
            gameObject()->SetActive(false);
        }
    }
    const float wpx = StoryCanvas::PixelSize(this).x;
    const float s = StoryCanvas::ScaleFactor(this);
    const Engine::Vector2 ref = StoryCanvas::Reference(this);
    const Engine::Vector2 px = StoryCanvas::PixelSize(this);
    const float m = std::max(ref.x > 0 ? px.x / ref.x : 1.0f, ref.y > 0 ? px.y / ref.y : 1.0f);
    const float imageW = rt->sizeDelta().x, imageH = rt->sizeDelta().y;
    float d = foreground.useUndertake() ? (phone ? kUndertakePhoneCall : kUndertakeNormal)
                                        : wpx / (m > 0 ? m : 1.0f) * 0.5f - c * imageW * 0.5f - kEdgeMargin;
    rt->SetPivot({0.5f, 0.5f});
    if (!withAnimation) return;
    const float offset = dialog ? dialog->positionVerticalOffset : 0.0f;
    const float yEnd = kBaseY + offset - (1 - c) * 0.5f * imageH;
    const float yStart = phone ? yEnd : kStartY - offset;
    m_StartY = yStart;
    const float xOut = wpx * 0.5f / s + kOutMargin;
    Vector3 startScale, endScale, startPos, endPos;
    if (position == StoryTalk::TalkPosition::Right) {
        startScale = {0.5f * c, 0.5f * c, c};
        startPos = {xOut, yStart, 0};
        endScale = {c, c, c};
        endPos = {d, yEnd, 0};
    } else {
        startScale = {-0.5f * c, 0.5f * c, c};
        startPos = {-xOut, yStart, 0};
        endScale = {-c, c, c};
        endPos = {-d, yEnd, 0};
    }
    Engine::Transform* t = transform();
    t->SetLocalScale(startScale);
    t->SetLocalPosition(startPos);
    m_MotionSequence.Kill();
    m_MotionSequence = Engine::Sequence::Create();
    m_MotionSequence
        .Append(
            Engine::Tweens::Scale(t, endScale, StoryCharacter::CHARACTER_SHOW_TIME).SetEase(Ease::InOutCubic))
        .Join(Engine::Tweens::LocalMove(t, endPos, StoryCharacter::CHARACTER_SHOW_TIME)
                  .SetEase(Ease::InOutCubic))
        .SetTarget(Engine::Ref<Engine::Object>(t))
        .OnComplete([endAction] {
            if (endAction) endAction();
        });
}

void StoryCharacterUI::Hide(StoryTalk::TalkPosition position, std::function<void()> endAction) {
    const float xOut = StoryCanvas::PixelSize(this).x * 0.5f / StoryCanvas::ScaleFactor(this) + kOutMargin;
    const bool right = position == StoryTalk::TalkPosition::Right;
    Vector3 scale = right ? Vector3{0.5f, 0.5f, 1} : Vector3{-0.5f, 0.5f, 1};
    Vector3 pos = {right ? xOut : -xOut, m_StartY, 0};
    Engine::Transform* t = transform();
    m_MotionSequence.Kill();
    Engine::Ref<StoryCharacterUI> self(this);
    m_MotionSequence = Engine::Sequence::Create();
    m_MotionSequence
        .Append(
            Engine::Tweens::Scale(t, scale, StoryCharacter::CHARACTER_HIDE_TIME).SetEase(Ease::InOutCubic))
        .Join(
            Engine::Tweens::LocalMove(t, pos, StoryCharacter::CHARACTER_HIDE_TIME).SetEase(Ease::InOutCubic))
        .SetTarget(Engine::Ref<Engine::Object>(t))
        .OnComplete([self, endAction] {
            if (self) self->gameObject()->SetActive(false);
            if (endAction) endAction();
        });
}

}  // namespace DrelkGame
