#pragma once
// Four shadows, one towards each diagonal, so the graphic gets an outline of effectDistance.
#include "engine/ui/Shadow.h"

namespace Engine {

class Outline : public Shadow {
  public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Engine
