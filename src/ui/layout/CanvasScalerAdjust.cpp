/*
 * Sets up the canvas scaler on the same object in one pass: it picks the axis to match, optionally
 * enlarges the reference height, and lowers the top of the root node. The last two steps are
 * independent, so a root path takes effect even with enableScreenMarginTop off.
 */
#include "ui/layout/CanvasScalerAdjust.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/layout/SafeAreaUtil.h"

namespace DrelkGame {

void CanvasScalerAdjust::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("defaultWidth", defaultWidth);
    v.Field("defaultHeight", defaultHeight);
    v.Field("root", root);
    v.Field("enableScreenMarginTop", enableScreenMarginTop);
}

void CanvasScalerAdjust::Start() {
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (!scaler) return;
    // Read before the reference resolution is replaced below, so it rests on the height the scaler
    // came with.
    const float inset = SafeAreaUtil::GetScreenMarginTop(scaler->referenceResolution().y);
    const Engine::Rect safe = Engine::Screen::safeArea();
    // A safe area without height counts as ratio 0 and so matches the width, avoiding a division
    // by zero.
    const float ratio = safe.height > 0 ? safe.width / safe.height : 0.0f;
    const float reference = static_cast<float>(defaultWidth) / static_cast<float>(defaultHeight);
    // With the default 1080 x 2160 the limit is 0.5: a 1080 x 2340 area gives 0.46 and matches the
    // width, 1536 x 2048 gives 0.75 and matches the height.
    scaler->SetMatchWidthOrHeight(ratio <= reference ? 0.0f : 1.0f);
    if (enableScreenMarginTop)
        scaler->SetReferenceResolution(
            {static_cast<float>(defaultWidth), static_cast<float>(defaultHeight) + inset});
    if (!root.empty())
        if (Engine::Transform* t = transform()->Find(root))
            if (auto* rect = t->gameObject()->rectTransform()) rect->SetOffsetMax({0, -inset});
}

}  // namespace DrelkGame
