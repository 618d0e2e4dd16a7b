#pragma once
// A graphic that draws nothing and still takes touches on the UI: an invisible touch catcher.
#include "engine/ui/MaskableGraphic.h"

namespace DrelkGame {

class Empty4Raycast : public Engine::MaskableGraphic {
  protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
};

}  // namespace DrelkGame
