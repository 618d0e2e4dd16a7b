/*
 * Sets up the crystal badge once, in Start, so paths that Reflect brings in later have no effect.
 */
#include "shop/PurchaseAddCrystalView.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace DrelkGame {

void PurchaseAddCrystalView::Reflect(Engine::FieldVisitor& v) {
    v.Field("txtNum", txtNum);
    v.Field("obj", obj);
}

void PurchaseAddCrystalView::Start() {
    // An empty or unmatched path skips its step without a message, so a template may leave out
    // either object.
    if (Engine::Transform* t = obj.empty() ? nullptr : transform()->Find(obj))
        t->gameObject()->SetActive(false);
    if (Engine::Transform* t = txtNum.empty() ? nullptr : transform()->Find(txtNum))
        if (auto* text = t->gameObject()->GetComponent<Engine::Text>())
            text->SetText("+" + std::to_string(1));
}

}  // namespace DrelkGame
