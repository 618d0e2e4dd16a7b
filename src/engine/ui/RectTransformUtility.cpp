/*
 * Maps points and rects between a rect transform's local space, world space and screen pixels.
 * Most calls build one local-to-screen transform, adding a camera projection only if the governing
 * canvas is not a screen canvas, and then apply it or its inverse. WorldToScreenPoint has no
 * transform to find a canvas from, so it judges by the camera alone. Pixel adjustment rounds in
 * world space and comes back.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Affine3.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
// Starts at the object itself and climbs; disabled canvases are passed over, so an outer enabled
// one can be the answer.
Canvas* NearestCanvas(const Transform* t) {
    for (const GameObject* g = t ? t->gameObject() : nullptr; g; g = g->parent())
        for (auto& c : g->components())
            if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->isActiveAndEnabled()) return cv;
    return nullptr;
}

// Screen canvases of either kind are laid out in screen pixels, so the camera handed in with them
// (their own, typically) must not project them a second time.
Camera* EffectiveCamera(const Transform* t, Camera* cam) {
    if (!cam) return nullptr;
    Canvas* c = NearestCanvas(t);
    // The root canvas decides, since a nested canvas is laid out within it. With no canvas above,
    // the camera is kept.
    if (c && c->rootCanvas()->renderMode() != RenderMode::WorldSpace) return nullptr;
    return cam;
}

// Only a canvas tells that a camera belongs to a screen layout, so all of them are searched.
// Points seen with such a camera are already pixels.
bool IsScreenCanvasCamera(Camera* cam) {
    for (Canvas* c : Canvas::allCanvases())
        if (c->renderMode() == RenderMode::ScreenSpaceCamera && c->worldCamera() == cam && c->isRootCanvas())
            return true;
    return false;
}

Affine3 LocalToScreen(const Transform* t, Camera* cam) {
    Affine3 a = Affine3::FromMatrix(t->localToWorldMatrix());
    Matrix4x4 proj;
    // The projection is applied after local-to-world, hence on the left. If the camera has none,
    // world x and y stand as pixels.
    if ((cam = EffectiveCamera(t, cam)) && Canvas::ProjectionFor(cam, proj))
        a = Affine3::FromMatrix(proj) * a;
    return a;
}

// Needs at least one point, as p[0] seeds all four edges.
Rect Bounds(const Vector2* p, int n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Camera* cam, Vector2& localPoint) {
    if (!(rect && rect->IsAlive())) return false;
    return LocalToScreen(rect, cam).InverseXY(screenPoint, localPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screenPoint,
                                                              Camera* cam, Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    // The local point lies on the rect's plane, so its z is 0 before it goes back to world space.
    worldPoint = rect->TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint, Camera* cam,
                                                        Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    Rect r = rect->rect();
    return Rect::MinMax(r.x + padding.x, r.y + padding.y, r.xMax() - padding.z, r.yMax() - padding.w)
        .Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* cam, Vector3 worldPoint) {
    Matrix4x4 proj;
    if (cam && !IsScreenCanvasCamera(cam) && Canvas::ProjectionFor(cam, proj)) {
        Vector3 p = proj.MultiplyPoint(worldPoint);
        return {p.x, p.y};
    }
    return {worldPoint.x, worldPoint.y};
}

Rect RectTransformUtility::ScreenRect(RectTransform* rect, Camera* cam) {
    if (!(rect && rect->IsAlive())) return {};
    Affine3 a = LocalToScreen(rect, cam);
    Rect r = rect->rect();
    // All four corners are mapped, because a rotated rect can have its extremes at any of them.
    Vector2 p[4] = {a.PointXY(r.x, r.y), a.PointXY(r.x, r.yMax()), a.PointXY(r.xMax(), r.yMax()),
                    a.PointXY(r.xMax(), r.y)};
    return Bounds(p, 4);
}

bool RectTransformUtility::CanvasScreenRect(GameObject* go, Rect& out) {
    RectTransform* rt = go ? go->rectTransform() : nullptr;
    if (!rt) return false;
    Canvas* canvas = go->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return false;
    // Screen canvases pass a null camera on purpose, so that their corners are taken as pixels
    // without projection.
    Camera* cam = root->renderMode() == RenderMode::WorldSpace ? root->worldCamera() : nullptr;
    if (root->renderMode() == RenderMode::WorldSpace && !cam) return false;
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Starts inside out so that the first corner replaces every edge; this holds for coordinates
    // within a billion pixels.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& corner : c) {
        Vector2 p = WorldToScreenPoint(cam, corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    out = Rect(x0, y0, x1 - x0, y1 - y0);
    return true;
}

Rect RectTransformUtility::CalculateRelativeRectTransformBounds(Transform* root, Transform* child) {
    if (!(root && root->IsAlive()) || !(child && child->IsAlive())) return {};
    auto rects = child->gameObject()->GetComponentsInChildren<RectTransform>(false);
    // Bounds cannot take an empty list.
    if (rects.empty()) return {};
    Matrix4x4 toRoot = root->worldToLocalMatrix();
    std::vector<Vector2> pts;
    pts.reserve(rects.size() * 4);
    for (RectTransform* rt : rects) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        for (auto& c : corners) {
            // Corners come in world space, so one matrix serves every rect whatever its depth
            // below `child`. Only x and y count towards the bounds.
            Vector3 l = toRoot.MultiplyPoint(c);
            pts.push_back({l.x, l.y});
        }
    }
    return Bounds(pts.data(), static_cast<int>(pts.size()));
}

Vector2 RectTransformUtility::PixelAdjustPoint(Vector2 point, Transform* elementTransform) {
    Canvas* canvas = NearestCanvas(elementTransform);
    if (!canvas || !canvas->pixelPerfect()) return point;
    // World units are pixels on a screen canvas, so rounding is done there and not in local units.
    // With an unscaled element at x = 10.3, local 5 becomes 15.3, rounds to 15 and returns as 4.7.
    Vector3 screen = elementTransform->TransformPoint({point.x, point.y, 0});
    screen.x = std::round(screen.x), screen.y = std::round(screen.y);
    Vector3 back = elementTransform->InverseTransformPoint(screen);
    return {back.x, back.y};
}

Rect RectTransformUtility::PixelAdjustRect(RectTransform* rect) {
    Rect r = rect->rect();
    Canvas* canvas = NearestCanvas(rect);
    if (!canvas || !canvas->pixelPerfect()) return r;
    // The two corners round separately, so the size may change: edges at 10.4 and 20.6 become 10
    // and 21. Min and max then keep the rect from being inverted if a rotation swaps the corners'
    // order.
    Vector2 lo = PixelAdjustPoint(r.min(), rect), hi = PixelAdjustPoint(r.max(), rect);
    return Rect::MinMax(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x),
                        std::max(lo.y, hi.y));
}

}  // namespace Engine
