/*
 * Answers masking questions by walking from an object up through its parents. MaskableGraphic
 * passes the result of FindRootSortOverrideCanvas to GetStencilDepth as the place to stop
 * counting.
 */
#include "engine/ui/MaskUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {

namespace {
template <class T>
T* EnabledOn(const GameObject* g) {
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}
}  // namespace

Transform* MaskUtilities::FindRootSortOverrideCanvas(Transform* t) {
    // Overwritten at each enabled canvas on the way up, so without an overriding one it ends as
    // the topmost, or null if there is none.
    Transform* last = nullptr;
    for (GameObject* g = t ? t->gameObject() : nullptr; g; g = g->parent())
        if (Canvas* c = EnabledOn<Canvas>(g)) {
            last = g->transform();
            if (c->overrideSorting()) return last;
        }
    return last;
}

int MaskUtilities::GetStencilDepth(Transform* t, Transform* stopAfter) {
    if (!t || t == stopAfter) return 0;
    int depth = 0;
    for (GameObject* g = t->gameObject()->parent(); g; g = g->parent()) {
        if (Mask* m = EnabledOn<Mask>(g); m && m->MaskEnabled()) ++depth;
        // Tested after counting, so a mask on stopAfter itself is included. A null stopAfter lets
        // the walk reach the top.
        if (g->transform() == stopAfter) break;
    }
    return depth;
}

RectMask2D* MaskUtilities::GetRectMaskForClippable(Transform* t) {
    for (GameObject* g = t ? t->gameObject() : nullptr; g; g = g->parent()) {
        // The mask is looked for before the canvas, so one on the overriding canvas itself still
        // applies.
        if (RectMask2D* m = EnabledOn<RectMask2D>(g)) return m;
        if (Canvas* c = EnabledOn<Canvas>(g); c && c->overrideSorting()) return nullptr;
    }
    return nullptr;
}

}  // namespace Engine
