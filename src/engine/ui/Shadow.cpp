/*
 * Doubles the vertex list of a UI mesh: the vertices already in it become a moved, recoloured
 * shadow, and untouched copies of them go in at the end. ModifyMesh takes the triangles out of the
 * VertexHelper, passes them through ApplyShadow and writes the longer list back. The setters, and
 * Reflect when it reads, store values and mark the graphic dirty rather than touch a mesh
 * themselves.
 */
#include "engine/ui/Shadow.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/ListPool.h"
#include "engine/ui/UIColor.h"

namespace Engine {

void Shadow::Reflect(FieldVisitor& v) {
    v.Field("effectColor", m_EffectColor);
    v.Field("effectDistance", m_EffectDistance);
    v.Field("useGraphicAlpha", m_UseGraphicAlpha);
    if (v.reading()) SetGraphicDirty();
}

void Shadow::SetEffectColor(Color c) {
    m_EffectColor = c;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 d) {
    // Beyond this a shadow is a mistake, not an effect.
    constexpr float kMax = 600.0f;
    m_EffectDistance = {std::clamp(d.x, -kMax, kMax), std::clamp(d.y, -kMax, kMax)};
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool on) {
    m_UseGraphicAlpha = on;
    SetGraphicDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x,
                         float y) const {
    size_t needed = verts.size() + static_cast<size_t>(std::max(0, end - start));
    if (verts.capacity() < needed) verts.reserve(needed);
    for (int k = start; k < end; ++k) {
        // Working on a copy keeps v valid if push_back moves the array. verts[k] still holds the
        // original until the last line of the loop, so its alpha can scale the shadow's: 128 * 128
        // / 255 gives 64.
        UIVertex v = verts[static_cast<size_t>(k)];
        verts.push_back(v);
        v.position.x += x;
        v.position.y += y;
        uint8_t a = color.a;
        if (m_UseGraphicAlpha)
            a = static_cast<uint8_t>(color.a * verts[static_cast<size_t>(k)].color.a / 255);
        v.color = {color.r, color.g, color.b, a};
        verts[static_cast<size_t>(k)] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    ListPool<UIVertex>::Scoped verts;
    vh.GetUIVertexStream(*verts);
    ApplyShadow(*verts, ToColor32Even(m_EffectColor), 0, static_cast<int>(verts->size()), m_EffectDistance.x,
                m_EffectDistance.y);
    vh.SetFromTriangleStream(*verts);
}

}  // namespace Engine
