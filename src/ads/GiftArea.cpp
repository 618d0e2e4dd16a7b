#include "ads/GiftArea.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "player/item/BoosterStore.h"

namespace DrelkGame {

void GiftArea::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("balloon", balloon);
    v.Field("box", box);
    v.Enum("boosterType", boosterType);
    v.Field("boosterCount", boosterCount);
}

Engine::GameObject* GiftArea::At(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void GiftArea::Awake() {
    if (Engine::GameObject* b = At(balloon)) b->SetActive(false);
}

void GiftArea::OnDisable() {
    Engine::Tween::KillTarget(this);
    if (Engine::GameObject* b = At(balloon)) b->SetActive(false);
}

bool GiftArea::PlayAnimation(std::function<void(BoosterType)> onComplete) {
    if (m_Playing) {
        Engine::Log::Warning("GiftArea: the balloon is already up; this gift is not played");
        return false;
    }
    m_Playing = true;
    Engine::Ref<GiftArea> self(this);
    auto finish = [self, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->m_Playing = false;
        if (Engine::GameObject* b = self->At(self->balloon)) b->SetActive(false);
        BoosterStore::AddBoosterCount(self->boosterType, self->boosterCount, "balloon", true);
        if (onComplete) onComplete(self->boosterType);
    };
    Engine::GameObject* moving = At(balloon);
    Engine::RectTransform* rect = moving ? moving->rectTransform() : nullptr;
    if (!rect) {
        // A template without the balloon still hands out its gift.
        finish();
        return true;
    }
    Engine::Tween::KillTarget(rect);
    const Engine::Vector2 rest = rect->anchoredPosition();
    rect->SetAnchoredPosition({rest.x, rest.y - kRiseFrom});
    rect->SetLocalScale({1, 1, 1});
    moving->SetActive(true);
    Engine::Sequence seq = Engine::Sequence::Create();
    seq.Append(Engine::Tweens::AnchorPos(rect, rest, kRiseSeconds).SetEase(Engine::Ease::OutQuad));
    if (Engine::GameObject* b = At(box)) {
        b->transform()->SetLocalScale({1, 1, 1});
        seq.Append(
            Engine::Tweens::Scale(b->transform(), 1.25f, kPopSeconds / 2).SetEase(Engine::Ease::OutQuad));
        seq.Append(
            Engine::Tweens::Scale(b->transform(), 0.0f, kPopSeconds / 2).SetEase(Engine::Ease::InQuad));
    } else {
        seq.AppendInterval(kPopSeconds);
    }
    seq.AppendCallback([self, rect = Engine::Ref<Engine::RectTransform>(rect), rest, finish] {
        if (rect) rect->SetAnchoredPosition(rest);
        if (Engine::GameObject* b = self ? self->At(self->box) : nullptr)
            b->transform()->SetLocalScale({1, 1, 1});
        finish();
    });
    // A balloon cut short (the screen closing) leaves the area free for the next.
    seq.OnKill([self] {
        if (self) self->m_Playing = false;
    });
    seq.SetTarget(this);
    return true;
}

}  // namespace DrelkGame
