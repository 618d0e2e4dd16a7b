/*
 * Recolours a graphic's triangles after they are built: ModifyMesh pulls the vertex stream out,
 * ApplyGradient paints it six vertices at a time, and the result replaces the mesh. The gradient
 * colours overwrite the vertex colours, alpha included, rather than tinting them.
 */
#include "ui/effects/UGuiGradient.h"

#include "engine/core/FieldVisitor.h"
#include "ui/effects/EffectColors.h"

namespace DrelkGame {

void UGuiGradient::Reflect(Engine::FieldVisitor& v) {
    ReflectColor32(v, "topColor", topColor);
    ReflectColor32(v, "bottomColor", bottomColor);
    // Newly read colours show only after the mesh is rebuilt.
    if (v.reading()) SetGraphicDirty();
}

void UGuiGradient::ModifyMesh(Engine::VertexHelper& vh) {
    if (!IsActive()) return;
    vh.GetUIVertexStream(mVertexList);
    ApplyGradient(mVertexList);
    vh.SetFromTriangleStream(mVertexList);
}

void UGuiGradient::ApplyGradient(std::vector<Engine::UIVertex>& list) const {
    auto asFloat = [](Engine::Color32 c) {
        return Engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    };
    const Engine::Color top = asFloat(topColor), bottom = asFloat(bottomColor);
    // Whole quads only; a trailing part of one stays as built.
    for (size_t index = 0; index + 6 <= list.size(); index += 6) {
        const int i = static_cast<int>(index);
        // A quad arrives as corners 0 1 2 2 3 0, so offsets 0, 1 and 5 are the top pair and 2, 3
        // and 4 the bottom.
        ChangeColor(list, i + 0, top);
        ChangeColor(list, i + 1, top);
        ChangeColor(list, i + 2, bottom);
        ChangeColor(list, i + 3, bottom);
        ChangeColor(list, i + 4, bottom);
        ChangeColor(list, i + 5, top);
    }
}

void UGuiGradient::ChangeColor(std::vector<Engine::UIVertex>& verList, int index, Engine::Color color) {
    Engine::UIVertex v = verList.at(static_cast<size_t>(index));
    v.color = Engine::ToColor32Even(color);
    verList.at(static_cast<size_t>(index)) = v;
}

}  // namespace DrelkGame
