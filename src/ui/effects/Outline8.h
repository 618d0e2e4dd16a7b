#pragma once
// Eight copies of a text's mesh in the effect colour, one towards each side and each diagonal, so
// a title gets a closed outline of effectDistance.
#include "engine/ui/Shadow.h"

namespace DrelkGame {

class Outline8 : public Engine::Shadow {
  public:
    void ModifyMesh(Engine::VertexHelper& vh) override;
};

}  // namespace DrelkGame
