#pragma once
// Eight copies of a graphic's mesh in the effect colour, one towards each side and each diagonal,
// under the graphic itself, so a title gets an outline of even width all round.
#include "ui/effects/ModifiedShadow.h"

namespace DrelkGame {

class Outline8 : public ModifiedShadow {
  public:
    void ModifyVertices(std::vector<Engine::UIVertex>& verts) override;
};

}  // namespace DrelkGame
