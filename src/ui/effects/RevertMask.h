#pragma once
// An image drawn only outside the stencil masks around it, the reverse of a masked image: inside
// the mask whose shape is the guides' holes it dims everything but the holes.
#include "engine/ui/Image.h"

namespace DrelkGame {

class RevertMask : public Engine::Image {
  public:
    std::shared_ptr<Engine::Material> GetModifiedMaterial(
        const std::shared_ptr<Engine::Material>& baseMaterial) override;
};

}  // namespace DrelkGame
