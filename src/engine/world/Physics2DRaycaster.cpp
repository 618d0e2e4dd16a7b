/*
 * Turns a pointer position into hits on 2D colliders. The event camera maps the position into the
 * world, Physics2D finds the colliders at that point, and each one is appended to the caller's
 * list as a result. No camera, or a pointer outside its viewport, adds nothing.
 */
#include "engine/world/Physics2DRaycaster.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

void Physics2DRaycaster::Reflect(FieldVisitor& v) {
    v.Field("eventMask", m_EventMask);
}

Camera* Physics2DRaycaster::eventCamera() const {
    if (Camera* own = GetComponent<Camera>(); own && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Camera* cam = eventCamera();
    if (!cam) return;
    if (!cam->pixelRect().Contains(eventData.position)) return;
    Vector3 world = cam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    // A layer must be in both masks: 0b0110 and 0b0011 leave 0b0010.
    int mask = m_EventMask & cam->cullingMask();
    for (Collider2D* c : Physics2D::OverlapPointAll(world, mask)) {
        RaycastResult r;
        r.gameObject = c->gameObject();
        SortKey key = TopSortKeyOf(c->gameObject());
        r.sortingLayer = key.layerValue;
        r.sortingOrder = key.order;
        r.distance = cam->ViewDepth(c->transform() ? c->transform()->position() : world);
        r.screenPosition = eventData.position;
        // The point query has no z, so x and y come from the pointer and z from the object.
        r.worldPosition = {world.x, world.y, c->transform() ? c->transform()->position().z : world.z};
        out.push_back(r);
    }
}

}  // namespace Engine
