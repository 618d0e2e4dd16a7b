/*
 * Picks out the full-screen dims among a dialog's direct children and holds each one's local scale
 * at the inverse of its parent's. Attach fits them at once, and LateUpdate repeats the fit so that
 * they follow a parent whose scale is still changing.
 */
#include "shell/ui/DialogBackdrop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

namespace {

// Below this the dialog is a dot: nothing of it shows, the dim included.
constexpr float kSmallest = 1e-3f;

// A parent at 0.5 gives 2; one closer to zero than kSmallest gives 1, which avoids dividing by
// zero.
float Undo(float parentScale) {
    return std::fabs(parentScale) < kSmallest ? 1.0f : 1.0f / parentScale;
}

}  // namespace

bool DialogBackdrop::IsBackdrop(Engine::GameObject* child) {
    if (!child || child->transform()->childCount() > 0) return false;
    auto* rect = child->rectTransform();
    if (!rect || !child->GetComponent<Engine::Image>()) return false;
    const Engine::Vector2 min = rect->anchorMin(), max = rect->anchorMax(), size = rect->sizeDelta();
    // With anchors at the parent's corners, sizeDelta is the size beyond the parent's, so a
    // negative value means an inset picture, not a dim.
    return min.x == 0.0f && min.y == 0.0f && max.x == 1.0f && max.y == 1.0f && size.x >= 0.0f &&
           size.y >= 0.0f;
}

void DialogBackdrop::Attach(Engine::GameObject* root) {
    if (!root) return;
    Engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::GameObject* child = t->GetChild(i)->gameObject();
        if (!IsBackdrop(child)) continue;
        auto* backdrop = child->GetComponent<DialogBackdrop>();
        if (!backdrop) backdrop = child->AddComponent<DialogBackdrop>();
        backdrop->Fit();
    }
}

void DialogBackdrop::LateUpdate() {
    Fit();
}

void DialogBackdrop::Fit() {
    Engine::Transform* parent = transform()->parent();
    if (!parent) return;
    const Engine::Vector3 s = parent->localScale();
    transform()->SetLocalScale({Undo(s.x), Undo(s.y), 1.0f});
}

}  // namespace DrelkGame
