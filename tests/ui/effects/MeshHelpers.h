#pragma once
// Hand-made meshes for the vertex effects: character quads with corners in text order (upper
// left, upper right, lower right, lower left) and triangles 0-1-2, 2-3-0.
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace meshfx {

using namespace Engine;

inline void AddQuad(VertexHelper& vh, float x0, float y0, float x1, float y1,
                    Color32 c = {255, 255, 255, 255}) {
    UIVertex q[4];
    const Vector3 p[4] = {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
    for (int i = 0; i < 4; ++i) {
        q[i].position = p[i];
        q[i].color = c;
        q[i].uv0 = {float(i), 0, 0, 0};
    }
    vh.AddUIVertexQuad(q);
}

inline VertexHelper Quad(float x0, float y0, float x1, float y1, Color32 c = {255, 255, 255, 255}) {
    VertexHelper vh;
    AddQuad(vh, x0, y0, x1, y1, c);
    return vh;
}

inline Vector2 Pos(const VertexHelper& vh, int i) {
    const auto& p = vh.vertices().at(static_cast<size_t>(i)).position;
    return {p.x, p.y};
}
inline Color32 Col(const VertexHelper& vh, int i) {
    return vh.vertices().at(static_cast<size_t>(i)).color;
}

}  // namespace meshfx
