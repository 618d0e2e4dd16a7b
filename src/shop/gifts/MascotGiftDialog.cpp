/*
 * Finds the template parts of the mascot dialogs by path and animates the mascot. Derived dialogs
 * ask for the panel's parent and set the tip as they wake, then start the animation once they have
 * something to show.
 */
#include "shop/gifts/MascotGiftDialog.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "shop/gifts/GiftPanelContent.h"

namespace DrelkGame {

void MascotGiftDialog::Reflect(Engine::FieldVisitor& v) {
    v.Field("dog", dog);
    v.Field("bubbleTips", bubbleTips);
    v.Field("panelRoot", panelRoot);
    v.Field("closeButton", closeButton);
}

Engine::GameObject* MascotGiftDialog::Obj(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::GameObject& MascotGiftDialog::PanelParent() const {
    Engine::GameObject* root = Obj(panelRoot);
    return root ? *root : *gameObject();
}

void MascotGiftDialog::SetTip(const char* key) const {
    GiftPanelContent::SetText(Obj(bubbleTips + "/Text"), GiftPanelContent::Localized(key));
}

// Puts both parts in their starting pose, then waits 0.3 s, moves the dog to local y 190 in 0.3 s
// and grows the bubble from 0 to full size in 0.3 s, 0.9 s in all. If either part is missing,
// neither is touched.
void MascotGiftDialog::PlayMascot() {
    Engine::GameObject* dogObj = Obj(dog);
    Engine::GameObject* bubble = Obj(bubbleTips);
    if (!dogObj || !bubble) return;
    if (auto* rect = dogObj->rectTransform()) rect->SetAnchoredPosition({-140, 115});
    bubble->transform()->SetLocalScale({0, 0, 0});
    // Ends an earlier run before its handle is replaced, so two sequences do not move the same
    // objects.
    m_Mascot.Kill();
    m_Mascot = Engine::Sequence::Create();
    m_Mascot.AppendInterval(0.3f)
        .Append(Engine::Tweens::LocalMoveY(dogObj->transform(), 190, 0.3f))
        .Append(Engine::Tweens::Scale(bubble->transform(), 1.0f, 0.3f));
}

}  // namespace DrelkGame
