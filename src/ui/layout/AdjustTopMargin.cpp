/*
 * Fits a node to the top inset once, in Start, using the reference height of the nearest canvas
 * scaler above it. Without a scaler or a rect transform the node stays as it was laid out.
 */
#include "ui/layout/AdjustTopMargin.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/layout/SafeAreaUtil.h"

namespace DrelkGame {

void AdjustTopMargin::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("includeMarginTop", includeMarginTop);
}

void AdjustTopMargin::Start() {
    auto* scaler = GetComponentInParent<Engine::CanvasScaler>(true);
    auto* rect = gameObject()->rectTransform();
    if (!scaler || !rect) return;
    const float inset = SafeAreaUtil::GetScreenMarginTop(scaler->referenceResolution().y);
    if (!includeMarginTop) {
        rect->SetOffsetMax({0, -inset});
        return;
    }
    Engine::Vector2 p = rect->anchoredPosition();
    // Growing the height by the inset pushes the bottom down by inset * pivot.y, and this shift
    // cancels that. With an inset of 80 and a pivot of 0.5 the node moves up 40 and grows 80: the
    // bottom stays and the top rises 80. Both steps add to the present values, so they must run
    // once.
    p.y += inset * rect->pivot().y;
    rect->SetAnchoredPosition(p);
    Engine::Vector2 size = rect->sizeDelta();
    size.y += inset;
    rect->SetSizeDelta(size);
}

}  // namespace DrelkGame
