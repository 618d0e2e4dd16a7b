#include "engine/ui/Outline.h"

#include "engine/ui/ListPool.h"
#include "engine/ui/UIColor.h"

namespace Engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    ListPool<UIVertex>::Scoped verts;
    vh.GetUIVertexStream(*verts);
    int n = static_cast<int>(verts->size());
    verts->reserve(static_cast<size_t>(n) * 5);
    Color32 c = ToColor32Even(m_EffectColor);
    Vector2 d = m_EffectDistance;
    // Each pass turns the latest block of originals into a shadow and moves the originals on.
    const Vector2 shifts[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (int i = 0; i < 4; ++i) ApplyShadow(*verts, c, n * i, n * (i + 1), shifts[i].x, shifts[i].y);
    vh.SetFromTriangleStream(*verts);
}

}  // namespace Engine
