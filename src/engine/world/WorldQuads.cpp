/*
 * Turns rectangles in an object's local space into one indexed draw command in screen pixels, and
 * computes world boxes for such rectangles. A Builder takes its matrix, texture, material and clip
 * when constructed, gathers quads through AddQuad and hands the result over in Finish. It holds
 * the draw context by reference, so the context has to outlive it.
 */
#include "engine/world/WorldQuads.h"

#include "engine/core/Transform.h"

namespace Engine::WorldQuads {

Bounds TransformedBounds(const Matrix4x4& m, const Rect& r) {
    // Starts as a zero-size box at one corner and grows. All four corners are needed because under
    // rotation any of them can be the extreme: a unit square turned 45 degrees gives a box about
    // 1.41 wide.
    Bounds b(m.MultiplyPoint({r.xMin(), r.yMin(), 0}), {});
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.yMin(), 0}));
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.yMax(), 0}));
    b.Encapsulate(m.MultiplyPoint({r.xMin(), r.yMax(), 0}));
    return b;
}

Bounds TransformedBounds(const Transform& t, const Rect& local) {
    return TransformedBounds(t.localToWorldMatrix(), local);
}

Builder::Builder(const WorldDrawContext& ctx, const Transform& t, std::shared_ptr<Texture2D> texture,
                 std::shared_ptr<Material> material)
    : Builder(ctx, t.localToWorldMatrix(), std::move(texture), std::move(material)) {}

Builder::Builder(const WorldDrawContext& ctx, const Matrix4x4& localToWorld,
                 std::shared_ptr<Texture2D> texture, std::shared_ptr<Material> material)
    : m_Ctx(ctx), m_ToWorld(localToWorld) {
    m_Cmd.texture = std::move(texture);
    m_Cmd.material = std::move(material);
    m_Cmd.clip = ctx.clip;
}

void Builder::Corner(Vector3 p, float u, float v, Color32 color) {
    UIVertex vert;
    vert.position = m_Ctx.worldToScreen(m_ToWorld.MultiplyPoint(p));
    vert.position.z = 0;
    vert.color = color;
    vert.uv0 = {u, v, 0, 0};
    m_Cmd.vertices.push_back(vert);
}

void Builder::AddQuad(const Rect& r, Vector4 uv, Color32 color, bool flipX, bool flipY) {
    // The sign multiplies positions while the uvs stay with their corners, so x from -1 to 3
    // becomes 1 to -3 under flipX. A single flip also reverses the triangles' winding.
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    auto start = static_cast<uint32_t>(m_Cmd.vertices.size());
    Corner({r.xMin() * fx, r.yMin() * fy, 0}, uv.x, uv.y, color);
    Corner({r.xMin() * fx, r.yMax() * fy, 0}, uv.x, uv.w, color);
    Corner({r.xMax() * fx, r.yMax() * fy, 0}, uv.z, uv.w, color);
    Corner({r.xMax() * fx, r.yMin() * fy, 0}, uv.z, uv.y, color);
    // Indices count from the quad's first vertex: the second quad has start 4 and adds 4, 5, 6, 6,
    // 7, 4.
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) m_Cmd.indices.push_back(start + i);
}

void Builder::AddQuad(const Matrix4x4& placement, const Rect& r, Vector4 uv, Color32 color) {
    auto start = static_cast<uint32_t>(m_Cmd.vertices.size());
    Corner(placement.MultiplyPoint({r.xMin(), r.yMin(), 0}), uv.x, uv.y, color);
    Corner(placement.MultiplyPoint({r.xMin(), r.yMax(), 0}), uv.x, uv.w, color);
    Corner(placement.MultiplyPoint({r.xMax(), r.yMax(), 0}), uv.z, uv.w, color);
    Corner(placement.MultiplyPoint({r.xMax(), r.yMin(), 0}), uv.z, uv.y, color);
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) m_Cmd.indices.push_back(start + i);
}

void Builder::Finish(DrawList& out) {
    if (m_Cmd.vertices.empty()) return;
    out.commands.push_back(std::move(m_Cmd));
    // The reset also drops texture, material and clip, so a builder serves for one command.
    m_Cmd = {};
}

}  // namespace Engine::WorldQuads
