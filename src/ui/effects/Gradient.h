#pragma once
// One colour gradient across a whole graphic: every vertex gets the mix of bottomColor and
// topColor by its place between the lowest and the highest vertex along y (or x, left to right).
// The graphic's own colour and alpha do not show through.
#include "engine/ui/BaseMeshEffect.h"

namespace DrelkGame {

class Gradient : public Engine::BaseMeshEffect {
  public:
    void Reflect(Engine::FieldVisitor& v) override;
    void ModifyMesh(Engine::VertexHelper& vh) override;
    void meshLeftToRight(Engine::VertexHelper& vh) const;  // design name
    void meshTopToBottom(Engine::VertexHelper& vh) const;  // design name

    // design names
    Engine::Color32 topColor{255, 255, 255, 255};
    Engine::Color32 bottomColor{0, 0, 0, 255};
    bool IsLeftToRight = false;

  private:
    void Spread(Engine::VertexHelper& vh, bool alongX) const;
};

}  // namespace DrelkGame
