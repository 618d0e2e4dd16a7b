#pragma once
// Colours every character of a text from a colour gradient on its own: each character quad is cut
// into one band per pair of neighbouring keys, from its top edge to its bottom edge (vertical) or
// from its left edge to its right edge. The first key colours the start edge, the last key the end
// edge wherever they stand; a middle key cuts at its time along what is left of the character.
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/ui/BaseMeshEffect.h"

namespace DrelkGame {

class TextGradientColor : public Engine::BaseMeshEffect {
  public:
    TextGradientColor();
    void Reflect(Engine::FieldVisitor& v) override;
    void ModifyMesh(Engine::VertexHelper& vh) override;

    // Channel by channel (a × b) >> 8, so 255 × 255 gives 254.
    static Engine::Color32 Multiply(Engine::Color32 a, Engine::Color32 b);

    // design names
    Engine::Gradient gradientColor;
    bool isVertical = true;
    bool isMultiplyTextColor = false;

  private:
    void BuildGradientBands(Engine::VertexHelper& vh);
    Engine::UIVertex& ApplyKeyColor(Engine::UIVertex& vertex, Engine::Color color) const;
    Engine::UIVertex LerpVertex(const Engine::UIVertex& start, const Engine::UIVertex& end, float time) const;
};

}  // namespace DrelkGame
