/*
 * Tweens the object's scale on press and release, both worked out from the scale that Awake saved.
 */
#include "ui/input/UIButtonScale.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace DrelkGame {

void UIButtonScale::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("minScaler", minScaler);
}

void UIButtonScale::Awake() {
    // Using this saved value, not the current scale, keeps quick taps from compounding: 1.2
    // shrinks to 1.08 and returns to 1.2, even when a press starts mid-tween.
    initScale = transform()->localScale();
}

void UIButtonScale::OnPointerDown(Engine::PointerEventData&) {
    Engine::Tweens::Scale(transform(), initScale * minScaler, 0.05f);
}

void UIButtonScale::OnPointerUp(Engine::PointerEventData&) {
    Engine::Tweens::Scale(transform(), initScale, 0.05f);
}

}  // namespace DrelkGame
