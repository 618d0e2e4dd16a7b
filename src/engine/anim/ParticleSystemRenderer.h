#pragma once
// Draws the live particles of the ParticleSystem on the same object as small square dots of the
// system's start size and colour (fading out over each particle's life). It carries the sorting
// layer and order that effects are ordered by.
#include "engine/world/WorldRenderer.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemRenderer : public WorldRenderer {
  public:
    Bounds bounds() const override;
    void Emit(const WorldDrawContext& ctx, DrawList& out) override;

  private:
    ParticleSystem* System() const;
};

}  // namespace Engine
