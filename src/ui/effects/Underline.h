#pragma once
// One line under a text, from the first character to the last, appended to the text's own mesh
// as a quad in UnderlineColor that samples the middle of the "*" glyph in the font's atlas (so it
// draws with the text's material). A text without a font loses the component when it is created.
#include <array>
#include <vector>

#include "engine/core/Action.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

class Underline : public Engine::BaseMeshEffect {
  public:
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void ModifyMesh(Engine::VertexHelper& vh) override;

    void OnFontMaterialChanged();
    Engine::Vector2 GetUnderlineCharUV() const;

    // design names
    Engine::Text* text = nullptr;
    Engine::Color UnderlineColor{0, 0, 0, 1};
    float LineOffset = 1.0f;
    float LineThickness = 2.0f;

  private:
    Engine::Action<>::Handle m_Listen = 0;
    // Shared by every rebuild of every underline (the UI runs on one thread).
    static std::vector<Engine::UIVertex> s_Verts;
    static std::array<Engine::UIVertex, 4> s_Data;
};

}  // namespace DrelkGame
