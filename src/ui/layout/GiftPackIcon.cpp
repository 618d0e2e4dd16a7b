/*
 * Shows a gift box's state through its sprite, glow, dot and tick, and runs the nudge animation
 * while it waits to be opened. Init stores the state, sets the look and starts the nudge;
 * TryNotifyRedDot then restarts itself at the end of each round for as long as the stored flags
 * allow. Taps travel from the button through ClickThis to the owner's OnClick. Callbacks hold a
 * Ref to the icon and test it, since they can run after the icon is gone.
 */
#include "ui/layout/GiftPackIcon.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"

namespace DrelkGame {

namespace {

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Reads the colour anew at each step and changes just the alpha, so a tint set during the fade
// survives. The Ref turns both callbacks into no-ops once the image is destroyed.
Engine::Tween FadeTo(Engine::Image* image, float alpha, float duration) {
    Engine::Ref<Engine::Image> img(image);
    return Engine::Tween::To([img] { return img ? img->color().a : 0.0f; },
                             [img](float a) {
                                 if (!img) return;
                                 Engine::Color c = img->color();
                                 c.a = a;
                                 img->SetColor(c);
                             },
                             alpha, duration);
}

}  // namespace

Engine::GameObject* GiftPackIcon::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void GiftPackIcon::Reflect(Engine::FieldVisitor& v) {
    v.Field("imageIcon", imageIcon);
    v.Field("imageLight", imageLight);
    v.Field("imageDot", imageDot);
    v.Field("imageTrick", imageTrick);
    v.Field("iconClose", iconClose);
    v.Field("iconOpen", iconOpen);
}

void GiftPackIcon::Awake() {
    Engine::GameObject* icon = Obj(imageIcon);
    // The icon object itself is searched only when the image path finds nothing; an image node
    // without a Button gets no tap handler.
    Engine::GameObject* target = icon ? icon : gameObject();
    if (auto* button = target->GetComponent<Engine::Button>()) {
        Engine::Ref<GiftPackIcon> self(this);
        button->onClick().Add([self] {
            if (self) self->ClickThis();
        });
    }
}

void GiftPackIcon::OnDestroy() {
    AnimaSequence.Kill();
}

void GiftPackIcon::SetSprite(const std::string& key) {
    Engine::GameObject* icon = Obj(imageIcon);
    // A key that does not resolve leaves the present sprite in place.
    if (auto* image = icon ? icon->GetComponent<Engine::Image>() : nullptr)
        if (auto sprite = Engine::UIAssetResolver::ResolveSprite(key)) image->SetSprite(sprite);
}

void GiftPackIcon::Init(int index, bool unlock, bool hastrick) {
    m_Index = index;
    // Unlocked and not yet taken is the one state with glow and dot. A locked box shows neither,
    // nor the tick.
    const bool waiting = unlock && !hastrick;
    SetShown(Obj(imageDot), waiting);
    SetShown(Obj(imageLight), waiting);
    SetShown(Obj(imageTrick), unlock && hastrick);
    SetSprite(hastrick ? iconOpen : iconClose);
    m_UnLock = unlock;
    m_HasTrick = hastrick;
    // TryNotifyRedDot returns early for a locked or ticked box without stopping anything, so a
    // nudge from the former state has to be ended here. The flags above must be stored first,
    // because it reads them.
    AnimaSequence.Kill();
    TryNotifyRedDot();
}

// Changes the look alone: the flags and a running nudge stay as they are, as in ShowClose.
void GiftPackIcon::ShowOpen() {
    SetSprite(iconOpen);
    SetShown(Obj(imageLight), false);
    SetShown(Obj(imageTrick), true);
    SetShown(Obj(imageDot), false);
}

void GiftPackIcon::ShowClose(bool isTrick) {
    SetSprite(iconClose);
    SetShown(Obj(imageLight), true);
    SetShown(Obj(imageTrick), isTrick);
    SetShown(Obj(imageDot), !isTrick);
}

void GiftPackIcon::ClickThis() {
    if (OnClick) OnClick(this);
}

void GiftPackIcon::TryNotifyRedDot() {
    // Tested again on each round, so setting HasTrick between rounds lets the present sequence
    // finish and starts no other.
    if (!m_UnLock || m_HasTrick) return;
    Engine::GameObject* light = Obj(imageLight);
    Engine::GameObject* icon = Obj(imageIcon);
    auto* glow = light ? light->GetComponent<Engine::Image>() : nullptr;
    if (!glow || !icon) return;
    Engine::Ref<GiftPackIcon> self(this);
    AnimaSequence.Kill();
    AnimaSequence = Engine::Sequence::Create();
    // One round takes 0.5 + 0.8 + 0.5 + 2.0 = 3.8 seconds: glow out, shake, glow in, pause.
    AnimaSequence.Append(FadeTo(glow, 0, 0.5f))
        .Append(Engine::Tweens::ShakePosition(icon->transform(), 0.8f, 2.0f, 15, 90, true))
        .Append(FadeTo(glow, 1, 0.5f))
        .AppendInterval(2.0f)
        .AppendCallback([self] {
            if (self) self->TryNotifyRedDot();
        });
    ++m_Started;
}

}  // namespace DrelkGame
