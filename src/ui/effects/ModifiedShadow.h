#pragma once
// A shadow effect whose rebuild hands the graphic's triangles, as a flat list, to ModifyVertices,
// which subclasses rewrite and extend; the plain one draws the graphic alone. The mesh always
// comes out unindexed, three vertices a triangle.
#include <vector>

#include "engine/ui/Shadow.h"

namespace DrelkGame {

class ModifiedShadow : public Engine::Shadow {
  public:
    void ModifyMesh(Engine::VertexHelper& vh) override;
    virtual void ModifyVertices(std::vector<Engine::UIVertex>& verts);
};

}  // namespace DrelkGame
