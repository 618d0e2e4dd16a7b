#include "ui/effects/Outline8.h"

#include "engine/ui/ListPool.h"
#include "engine/ui/UIColor.h"

namespace DrelkGame {

void Outline8::ModifyMesh(Engine::VertexHelper& vh) {
    if (!IsActive()) return;
    Engine::ListPool<Engine::UIVertex>::Scoped verts;
    vh.GetUIVertexStream(*verts);
    const int n = static_cast<int>(verts->size());
    verts->reserve(static_cast<size_t>(n) * 9);
    const Engine::Color32 c = Engine::ToColor32Even(effectColor());
    const Engine::Vector2 d = effectDistance();
    // Each pass turns the latest block of originals into a copy and moves the originals on.
    const Engine::Vector2 shifts[8] = {{d.x, d.y},   {d.x, 0},  {d.x, -d.y}, {0, -d.y},
                                       {-d.x, -d.y}, {-d.x, 0}, {-d.x, d.y}, {0, d.y}};
    for (int i = 0; i < 8; ++i) ApplyShadow(*verts, c, n * i, n * (i + 1), shifts[i].x, shifts[i].y);
    vh.SetFromTriangleStream(*verts);
}

}  // namespace DrelkGame
