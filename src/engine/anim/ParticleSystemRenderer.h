#pragma once
// Draws the live particles of the ParticleSystem on the same object: each a quad of the system's
// start size and colour, fading out over its life. With a sprite each quad shows that picture (kept
// to its shape), otherwise a small square dot; `endSize` scales a particle towards the end of its
// life and `spin` turns it (degrees a second). It carries the sorting layer and order that effects
// are ordered by.
#include <memory>
#include <string>

#include "engine/world/WorldRenderer.h"

namespace Engine {

class ParticleSystem;
class Sprite;

class ParticleSystemRenderer : public WorldRenderer {
  public:
    void Reflect(FieldVisitor& v) override;
    Bounds bounds() const override;
    void Emit(const WorldDrawContext& ctx, DrawList& out) override;

    void SetSpriteRef(const std::string& ref);
    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    float endSize() const { return m_EndSize; }
    void SetEndSize(float s) { m_EndSize = s; }
    float spin() const { return m_Spin; }
    void SetSpin(float degreesPerSecond) { m_Spin = degreesPerSecond; }

  private:
    ParticleSystem* System() const;
    std::string m_SpriteRef;
    std::shared_ptr<Sprite> m_Sprite;
    float m_EndSize = 1, m_Spin = 0;
};

}  // namespace Engine
