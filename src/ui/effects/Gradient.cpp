/*
 * Recolours a graphic's vertices in place when its mesh is rebuilt. ModifyMesh picks the axis from
 * IsLeftToRight, and both directions end in Spread, which copies the vertices out, finds their
 * extent and writes them back with new colours, leaving positions and triangles alone. Since the
 * colours live in the mesh, reading new settings marks the graphic dirty so that they show.
 */
#include "ui/effects/Gradient.h"

#include <algorithm>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/ListPool.h"
#include "ui/effects/EffectColors.h"

namespace DrelkGame {

void Gradient::Reflect(Engine::FieldVisitor& v) {
    ReflectColor32(v, "topColor", topColor);
    ReflectColor32(v, "bottomColor", bottomColor);
    v.Field("IsLeftToRight", IsLeftToRight);
    if (v.reading()) SetGraphicDirty();
}

void Gradient::ModifyMesh(Engine::VertexHelper& vh) {
    if (!IsActive()) return;
    if (IsLeftToRight)
        meshLeftToRight(vh);
    else
        meshTopToBottom(vh);
}

void Gradient::meshLeftToRight(Engine::VertexHelper& vh) const {
    Spread(vh, true);
}
void Gradient::meshTopToBottom(Engine::VertexHelper& vh) const {
    Spread(vh, false);
}

void Gradient::Spread(Engine::VertexHelper& vh, bool alongX) const {
    const int n = vh.currentVertCount();
    // An empty mesh has no first vertex to start max and min from.
    if (n == 0) return;
    Engine::ListPool<Engine::UIVertex>::Scoped list;
    list->resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) vh.PopulateUIVertex((*list)[static_cast<size_t>(i)], i);
    auto at = [alongX](const Engine::UIVertex& v) { return alongX ? v.position.x : v.position.y; };
    float max = at((*list)[0]), min = max;
    for (int i = 1; i < n; ++i) {
        const float v = at((*list)[static_cast<size_t>(i)]);
        if (v > max)
            max = v;
        else if (v < min)
            min = v;
    }
    const float span = max - min;
    // Works in float so that a top channel lower than the bottom one also mixes, and the cast
    // drops the fraction: from 0 to 255 at f = 0.5 gives 127.5, stored as 127.
    auto mix = [](uint8_t b, uint8_t t, float f) {
        return static_cast<uint8_t>(static_cast<float>(b) +
                                    (static_cast<float>(t) - static_cast<float>(b)) * f);
    };
    for (int i = 0; i < n; ++i) {
        Engine::UIVertex& v = (*list)[static_cast<size_t>(i)];
        // All at one coordinate: no span to spread over, so everything takes the bottom colour.
        const float t = span > 0 ? std::clamp((at(v) - min) / span, 0.0f, 1.0f) : 0.0f;
        v.color = {mix(bottomColor.r, topColor.r, t), mix(bottomColor.g, topColor.g, t),
                   mix(bottomColor.b, topColor.b, t), mix(bottomColor.a, topColor.a, t)};
        vh.SetUIVertex(v, i);
    }
}

}  // namespace DrelkGame
