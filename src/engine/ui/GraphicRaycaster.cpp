/*
 * Turns the canvas tree's hit list for a pointer position into results for one raycaster. Raycast
 * runs no geometry test of its own: it keeps the items assigned to this component and fills each
 * result from the item and its batch.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"

namespace Engine {

using Batch = CanvasTree::Batch;

void GraphicRaycaster::Reflect(FieldVisitor& v) {
    v.Field("ignoreReversedGraphics", m_IgnoreReversed);
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    // An overlay canvas yields null here, even if it has a world camera set.
    if (!c || c->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return c->worldCamera();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    if (!isActiveAndEnabled()) return;
    const CanvasTree& tree = CanvasTree::ForRaycast();
    const auto& batches = tree.batches();
    for (const CanvasTree::Item* it : tree.HitsAt(eventData.position)) {
        // The tree's list is shared, so items that name another raycaster are left for that one to
        // report.
        if (it->raycaster != this || (m_IgnoreReversed && it->facesAway)) continue;
        RaycastResult r;
        r.gameObject = it->graphic->gameObject();
        r.distance = 0;
        r.depth = it->depth;
        r.sortingLayer = batches[static_cast<size_t>(it->batch)].layer;
        r.sortingOrder = batches[static_cast<size_t>(it->batch)].order;
        r.screenPosition = eventData.position;
        // Screen canvases: world space is screen space, and the walk's map already says where.
        Vector2 local;
        // If the map cannot be inverted, the hit is still reported and worldPosition keeps its
        // default.
        if (it->toScreen.InverseXY(eventData.position, local)) {
            const Batch& b = batches[static_cast<size_t>(it->batch)];
            r.worldPosition = b.worldSpace ? it->graphic->transform()->TransformPoint({local.x, local.y, 0})
                                           : it->toScreen.Point({local.x, local.y, 0});
        }
        out.push_back(r);
    }
}

}  // namespace Engine
