#pragma once
// A gradient in every quad of a graphic on its own: the first two corners take topColor, the
// other two bottomColor, so each character of a text runs from top to bottom colour.
#include <vector>

#include "engine/ui/BaseMeshEffect.h"

namespace DrelkGame {

class UGuiGradient : public Engine::BaseMeshEffect {
  public:
    void Reflect(Engine::FieldVisitor& v) override;
    void ModifyMesh(Engine::VertexHelper& vh) override;
    void ApplyGradient(std::vector<Engine::UIVertex>& vertexList) const;
    static void ChangeColor(std::vector<Engine::UIVertex>& verList, int index, Engine::Color color);

    // design names
    Engine::Color32 topColor{255, 255, 255, 255};
    Engine::Color32 bottomColor{0, 0, 0, 255};

  private:
    std::vector<Engine::UIVertex> mVertexList;  // design name; kept from one rebuild to the next
};

}  // namespace DrelkGame
