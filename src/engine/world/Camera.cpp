/*
 * Maps points between world, view, viewport and screen space for a camera, and keeps the shared
 * list of enabled cameras that allCameras() and main() read. World points go through the inverse
 * of the transform's rotation and position into view space, then through the orthographic or
 * perspective scale into the pixel rectangle; ScreenToWorldPoint runs the same steps backwards.
 * The world-to-viewport, viewport-to-world and ray methods are built on those two. OnEnable and
 * OnDisable edit the list, and drawing is handed to WorldCameras.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/world/AssetRefs.h"
#include "engine/world/WorldCameras.h"

namespace Engine {

namespace {
// Plain pointers that own nothing, in the order the cameras were enabled; main() depends on that
// order.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
// The first camera enabled gets 1, so a sequence of 0 means never enabled.
int64_t& NextSequence() {
    static int64_t n = 0;
    return n;
}
}  // namespace

Camera::Camera() = default;

// Removes the pointer again even if OnDisable already did; one left behind would dangle in the
// list.
Camera::~Camera() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

// Each enable takes a fresh sequence, so a camera switched off and on again sorts behind others of
// equal depth.
void Camera::OnEnable() {
    m_Sequence = ++NextSequence();
    auto& e = Enabled();
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
    WorldCameras::EnsureRegistered();
}

void Camera::OnDisable() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

void Camera::Reflect(FieldVisitor& v) {
    v.Field("orthographic", m_Orthographic);
    v.Field("orthographicSize", m_OrthoSize);
    v.Field("fieldOfView", m_FieldOfView);
    v.Field("nearClipPlane", m_Near);
    v.Field("farClipPlane", m_Far);
    v.Field("depth", m_Depth);
    v.Field("cullingMask", m_CullingMask);
    v.Enum("clearFlags", m_ClearFlags);
    v.Field("backgroundColor", m_Background);
    v.Field("rect", m_Rect);
    // Render textures are made at run time; a copy shares the original's.
    if (!v.reading()) m_TargetRef = AssetRefs<RenderTexture>::KeyOf(m_Target);
    // The key has to be taken before this line when writing and looked up after it when reading.
    v.Field("targetTexture", m_TargetRef);
    if (v.reading()) m_Target = AssetRefs<RenderTexture>::Find(m_TargetRef);
}

Vector2 Camera::TargetSize() const {
    if (m_Target) return {float(m_Target->width()), float(m_Target->height())};
    return {float(Screen::width()), float(Screen::height())};
}

// Clamps the edges rather than the size, so a viewport that hangs over the target is cut off: x
// 0.5 with width 1 on an 800 pixel target covers 400 to 800.
Rect Camera::PixelRectFor(Vector2 size) const {
    Rect r = m_Rect;
    float x0 = Mathf::Clamp01(r.xMin()), y0 = Mathf::Clamp01(r.yMin());
    float x1 = Mathf::Clamp01(r.xMax()), y1 = Mathf::Clamp01(r.yMax());
    return Rect::MinMax(x0 * size.x, y0 * size.y, x1 * size.x, y1 * size.y);
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::ToView(Vector3 world) const {
    Transform* t = transform();
    if (!t) return world;
    return t->rotation().Inverse() * (world - t->position());
}

// Exact reverse of ToView: rotate first, then move. Scale takes no part in either.
Vector3 Camera::FromView(Vector3 view) const {
    Transform* t = transform();
    if (!t) return view;
    return t->position() + t->rotation() * view;
}

float Camera::ViewDepth(Vector3 world) const {
    return ToView(world).z;
}

// Freezes the pixel rectangle, rotation and position, but keeps a pointer to the camera: ToScreen
// still reads the lens settings from it, so the camera must outlive this object.
Camera::Projection::Projection(const Camera& cam, Vector2 size)
    : m_Camera(&cam), m_Pixels(cam.PixelRectFor(size)) {
    if (Transform* t = cam.transform()) {
        m_Placed = true;
        m_Inverse = t->rotation().Inverse();
        m_Position = t->position();
    }
}

Vector3 Camera::Projection::ToView(Vector3 world) const {
    return m_Placed ? m_Inverse * (world - m_Position) : world;
}

// Scales to -1..1 across the viewport, then to pixels. With orthographic size 5 on a full 800 by
// 600 target, view point (0, 2.5) gives ny 0.5 and lands at (400, 450).
Vector3 Camera::Projection::ToScreen(Vector3 world) const {
    const Rect& pr = m_Pixels;
    const Camera& c = *m_Camera;
    float aspectRatio = pr.height > 0 ? pr.width / pr.height : 1.0f;
    Vector3 v = ToView(world);
    float nx, ny;
    if (c.m_Orthographic) {
        float h = c.m_OrthoSize != 0 ? c.m_OrthoSize : 1e-6f;
        nx = v.x / (h * aspectRatio);
        ny = v.y / h;
    } else {
        float tanHalf = std::tan(c.m_FieldOfView * 0.5f * Mathf::Deg2Rad);
        // Keeps the divisions finite at the eye plane. Points behind the camera have negative z
        // and come out mirrored, so callers need the returned z to tell them apart.
        float z = std::fabs(v.z) < 1e-6f ? 1e-6f : v.z;
        nx = v.x / (z * tanHalf * aspectRatio);
        ny = v.y / (z * tanHalf);
    }
    return {pr.x + (nx + 1.0f) * 0.5f * pr.width, pr.y + (ny + 1.0f) * 0.5f * pr.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 size) const {
    return Projection(*this, size).ToScreen(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 size) const {
    Rect pr = PixelRectFor(size);
    float aspectRatio = pr.height > 0 ? pr.width / pr.height : 1.0f;
    // An empty viewport axis maps to the centre instead of dividing by zero.
    float nx = pr.width > 0 ? (screen.x - pr.x) / pr.width * 2.0f - 1.0f : 0.0f;
    float ny = pr.height > 0 ? (screen.y - pr.y) / pr.height * 2.0f - 1.0f : 0.0f;
    Vector3 v;
    if (m_Orthographic) {
        v = {nx * m_OrthoSize * aspectRatio, ny * m_OrthoSize, screen.z};
    } else {
        float tanHalf = std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
        v = {nx * screen.z * tanHalf * aspectRatio, ny * screen.z * tanHalf, screen.z};
    }
    return FromView(v);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect pr = pixelRect();
    return {pr.width > 0 ? (s.x - pr.x) / pr.width : 0.0f, pr.height > 0 ? (s.y - pr.y) / pr.height : 0.0f,
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect pr = pixelRect();
    return {pr.x + v.x * pr.width, pr.y + v.y * pr.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // In perspective, depth 0 would put every pixel on the eye and leave the ray no direction, so
    // the ray starts at the near distance.
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, m_Near});
    if (m_Orthographic) {
        Vector3 fwd = transform() ? transform()->forward() : Vector3::forward();
        return {nearPoint, fwd.normalized()};
    }
    Vector3 eye = transform() ? transform()->position() : Vector3{};
    return {nearPoint, (nearPoint - eye).normalized()};
}

// A null object or a layer outside 0 to 31 is culled, which also keeps the shift valid. Mask 5
// draws layers 0 and 2 and culls layer 1.
bool Camera::Culls(const GameObject* go) const {
    if (!go) return true;
    int layer = go->layer();
    if (layer < 0 || layer > 31) return true;
    return ((static_cast<unsigned>(m_CullingMask) >> layer) & 1u) == 0;
}

void Camera::Render() {
    WorldCameras::RenderToTarget(*this);
}

// Builds a new list on each call, so the caller can enable or disable cameras while walking it.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        return a->m_Depth != b->m_Depth ? a->m_Depth < b->m_Depth : a->m_Sequence < b->m_Sequence;
    });
    return out;
}

// A tagged camera wins whatever its depth; depth counts only in the fallback.
Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    auto all = allCameras();
    return all.empty() ? nullptr : all.front();
}

}  // namespace Engine
