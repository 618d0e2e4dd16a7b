/*
 * Builds a textured, coloured strip through a list of points and emits it as one draw command.
 * WorldPoints puts the points in world space, StripCorners widens each into a left and a right
 * corner, and Emit turns the corners into vertices and triangles; bounds() encloses the same
 * corners. Width, colour and texture position all follow LengthFractions, so they advance with
 * distance along the line and not with the point index.
 */
#include "engine/world/LineRenderer.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

namespace {
// Fractions of the line's length at each point (all 0 for a line of no length).
std::vector<float> LengthFractions(const std::vector<Vector3>& pts) {
    // Holds running lengths first, then divides them by the total: segments of length 1 and 3 give
    // 0, 0.25 and 1.
    std::vector<float> f(pts.size(), 0.0f);
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        total += (pts[i] - pts[i - 1]).magnitude();
        f[i] = total;
    }
    if (total > 0)
        for (float& x : f) x /= total;
    return f;
}

// Unit normal to the left of the direction in the xy plane: (3, 4) gives (-0.8, 0.6). A segment
// with almost no xy length has no side, so up is used.
Vector3 Normal2D(Vector3 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 1e-6f) return {0, 1, 0};
    return {-d.y / len, d.x / len, 0};
}
}  // namespace

void LineRenderer::Reflect(FieldVisitor& v) {
    WorldRenderer::Reflect(v);
    std::string ref = m_SpriteRef;
    // SetSprite clears the reference, so a sprite set directly is written under a transient key
    // instead.
    if (!v.reading() && ref.empty() && m_Sprite) ref = UIAssetResolver::TransientKey(m_Sprite);
    v.Field("sprite", ref);
    // An unchanged reference skips the load and keeps the current sprite.
    if (v.reading() && ref != m_SpriteRef) SetSpriteRef(ref);
    v.Field("positions", m_Positions);
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("widthMultiplier", widthMultiplier);
    // The gradient as colours with their times in alpha-free form: [r, g, b, time] and [alpha, time].
    std::vector<Color> colors;
    std::vector<Vector2> alphas;
    // The colour's alpha slot carries the key's time; reading moves it back and sets the key
    // colour's alpha to 1.
    for (const auto& k : m_Gradient.colorKeys()) colors.push_back({k.color.r, k.color.g, k.color.b, k.time});
    for (const auto& k : m_Gradient.alphaKeys()) alphas.push_back({k.alpha, k.time});
    v.Field("colorKeys", colors);
    v.Field("alphaKeys", alphas);
    if (v.reading()) {
        std::vector<GradientColorKey> ck;
        std::vector<GradientAlphaKey> ak;
        for (const Color& c : colors) ck.push_back({Color(c.r, c.g, c.b, 1), c.a});
        for (const Vector2& a : alphas) ak.push_back({a.x, a.y});
        m_Gradient.SetKeys(std::move(ck), std::move(ak));
    }
}

void LineRenderer::SetSpriteRef(const std::string& ref) {
    m_Sprite = SpriteRenderer::LoadSpriteRef(ref);
    m_SpriteRef = ref;
}

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) {
    m_Positions.resize(static_cast<size_t>(std::max(0, count)));
}

// An index out of range reads as the origin, and SetPosition ignores one.
Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_Positions[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) m_Positions[static_cast<size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace || !transform()) return m_Positions;
    std::vector<Vector3> out;
    out.reserve(m_Positions.size());
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (const Vector3& p : m_Positions) out.push_back(m.MultiplyPoint(p));
    return out;
}

// Corners 2i and 2i + 1 belong to point i; Emit relies on this layout.
std::vector<Vector3> LineRenderer::StripCorners() const {
    const std::vector<Vector3> pts = WorldPoints();
    std::vector<Vector3> out;
    if (pts.size() < 2) return out;
    const std::vector<float> f = LengthFractions(pts);
    out.reserve(pts.size() * 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Each point turns halfway between the segments beside it.
        const Vector3 before = i > 0 ? pts[i] - pts[i - 1] : pts[1] - pts[0];
        // The end points have one neighbour, so its segment counts for both sides.
        const Vector3 after = i + 1 < pts.size() ? pts[i + 1] - pts[i] : before;
        const Vector3 n1 = Normal2D(before), n2 = Normal2D(after);
        Vector3 n = n1 + n2;
        const float len = std::sqrt(n.x * n.x + n.y * n.y);
        // Where the line doubles straight back the two normals cancel, as (0, 1) and (0, -1) do,
        // and the incoming one is used.
        n = len > 1e-6f ? Vector3{n.x / len, n.y / len, 0} : n1;
        // Half the width goes to each side: widths 0.2 to 0.4 with multiplier 1 give 0.15 at the
        // middle of the line.
        const float half = 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * f[i]);
        out.push_back(pts[i] + n * half);
        out.push_back(pts[i] - n * half);
    }
    return out;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> corners = StripCorners();
    // With fewer than two points there are no corners, so the box has no size and sits at the
    // object.
    if (corners.empty()) return Bounds(transform() ? transform()->position() : Vector3{}, {});
    Bounds b(corners[0], {});
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

void LineRenderer::Emit(const WorldDrawContext& ctx, DrawList& out) {
    const std::vector<Vector3> corners = StripCorners();
    if (corners.empty()) return;
    // Taken from the same points as the corners, so there are exactly two corners for each
    // fraction.
    const std::vector<float> f = LengthFractions(WorldPoints());
    DrawCommand cmd;
    cmd.texture = m_Sprite ? m_Sprite->texture() : nullptr;
    cmd.material = sharedMaterial();
    cmd.clip = ctx.clip;
    const Vector4 uv = m_Sprite ? m_Sprite->outerUV() : Vector4{0, 0, 1, 1};
    for (size_t i = 0; i < f.size(); ++i) {
        const Color32 color = m_Gradient.Evaluate(f[i]);
        const float u = uv.x + (uv.z - uv.x) * f[i];
        for (int side = 0; side < 2; ++side) {
            UIVertex vert;
            vert.position = ctx.worldToScreen(corners[i * 2 + static_cast<size_t>(side)]);
            vert.position.z = 0;
            vert.color = color;
            vert.uv0 = {u, side == 0 ? uv.w : uv.y, 0, 0};
            cmd.vertices.push_back(vert);
        }
        // The first point only supplies vertices; each later one closes a quad with the point
        // before it.
        if (i == 0) continue;
        // For i = 1, a is 0 and the two triangles are 0, 1, 3 and 3, 2, 0.
        const auto a = static_cast<uint32_t>((i - 1) * 2);
        for (uint32_t k : {a, a + 1, a + 3, a + 3, a + 2, a}) cmd.indices.push_back(k);
    }
    out.commands.push_back(std::move(cmd));
}

}  // namespace Engine
