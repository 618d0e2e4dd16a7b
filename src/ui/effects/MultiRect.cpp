/*
 * Keeps two lists of holes in fractions of the mask and uses them twice: OnPopulateMesh turns them
 * into triangles over the graphic's own rect, and IsRaycastLocationValid tests touches against
 * them over the whole screen. The two agree only while the graphic covers the screen. Changing a
 * list doesn't redraw by itself, so Refresh has to follow a batch of changes.
 */
#include "ui/effects/MultiRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIColor.h"
#include "engine/world/Camera.h"

namespace DrelkGame {

using Engine::Vector3;
using Engine::Vector4;

void MultiRect::AddRect(Engine::Rect rect) {
    m_RectList.push_back(rect);
}

void MultiRect::AddCircle(Engine::Vector2 center, float radius) {
    m_CircleList.push_back({center.x, center.y, radius});
}

void MultiRect::Clear() {
    m_RectList.clear();
    m_CircleList.clear();
}

void MultiRect::Refresh() {
    SetAllDirty();
}

void MultiRect::OnPopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
    const Engine::Rect p = GetPixelAdjustedRect();
    int n = 0;
    for (const Engine::Rect& r : m_RectList) {
        const Engine::Color32 c = Engine::ToColor32Even(color());
        // With p.x = -400 and p.width = 800, a hole at x = 0.25 of width 0.5 runs from -200 to
        // 200.
        const float x0 = p.x + p.width * r.x, x1 = p.x + p.width * (r.x + r.width);
        const float y0 = p.y + p.height * r.y, y1 = p.y + p.height * (r.y + r.height);
        vh.AddVert(Vector3{x0, y0, 0}, c, Vector4{0, 0, 0, 0});
        vh.AddVert(Vector3{x0, y1, 0}, c, Vector4{0, 1, 0, 0});
        vh.AddVert(Vector3{x1, y1, 0}, c, Vector4{1, 1, 0, 0});
        vh.AddVert(Vector3{x1, y0, 0}, c, Vector4{1, 0, 0, 0});
        vh.AddTriangle(n, n + 1, n + 2);
        vh.AddTriangle(n + 2, n + 3, n);
        // n is the index of the next shape's first vertex, so it must grow by exactly the vertices
        // added: 4 here, 37 for a circle.
        n += 4;
    }
    for (const Vector3& circle : m_CircleList) {
        const Engine::Color32 c = Engine::ToColor32Even(color());
        const float cx = p.x + circle.x * p.width, cy = p.y + circle.y * p.height;
        vh.AddVert(Vector3{cx, cy, 0}, c, Vector4{});
        // The radius is a fraction of the height on both axes, so the hole stays round on a mask
        // that isn't square; the touch test measures it the same way.
        const float rho = circle.z * p.height;
        for (int j = 0; j < 36; ++j) {
            // Ten-degree steps, worked out in this order in single precision.
            const float theta = static_cast<float>(j) * 0.017453292f * 360.0f / 36.0f;
            vh.AddVert(Vector3{cx + rho * std::cos(theta), cy + rho * std::sin(theta), 0}, c, Vector4{});
        }
        // A fan around the centre at n, with the rim at n + 1 to n + 36. The loop ends with the
        // triangle n, n + 36, n + 35, and the line after it joins the last rim point back to the
        // first.
        for (int j = 0; j < 35; ++j) vh.AddTriangle(n, n + 2 + j, n + 1 + j);
        vh.AddTriangle(n, n + 1, n + 36);
        n += 37;
    }
}

// Returns false inside a hole, which lets the touch through. Rectangles take their low edges and
// not their high ones, so one of zero width or height catches nothing.
bool MultiRect::IsRaycastLocationValid(Engine::Vector2 sp, Engine::Camera*) const {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const Engine::Vector2 q{sp.x / w, sp.y / h};
    for (const Engine::Rect& r : m_RectList)
        if (r.x <= q.x && q.x < r.x + r.width && r.y <= q.y && q.y < r.y + r.height) return false;
    for (const Vector3& c : m_CircleList) {
        // Measured in pixels, because fractions of width and height are different lengths on a
        // screen that isn't square.
        const float dx = c.x * w - sp.x, dy = c.y * h - sp.y;
        if (std::sqrt(dx * dx + dy * dy) < c.z * h) return false;
    }
    return true;
}

Engine::Rect MultiRect::WorldSpaceRectToMaskRelateveSpace(Engine::Rect world) {
    Engine::GameObject* go = Engine::GameObject::Find("Main Camera");
    Engine::Camera* cam = go ? go->GetComponent<Engine::Camera>() : nullptr;
    if (!cam) {
        Engine::Log::Warning("MultiRect: no \"Main Camera\" to map a world rectangle; no hole");
        return {};
    }
    // The orthographic size is half the view's height: a size of 5 gives h = 10, and with the
    // camera at y = 0 the bottom is -5, so a rectangle at y = -2.5 of height 5 maps to 0.25 and
    // 0.5.
    const float h = 2.0f * cam->orthographicSize();
    const float w =
        h * static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    const Vector3 pos = cam->transform()->position();
    const float left = pos.x - w * 0.5f, bottom = pos.y - h * 0.5f;
    return {(world.x - left) / w, (world.y - bottom) / h, world.width / w, world.height / h};
}

}  // namespace DrelkGame
