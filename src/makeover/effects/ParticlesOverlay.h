#pragma once
// Draws the dress-up effects (the systems of the live ParticlesManager) on a UI object instead of
// in the world, so that they show above a page: the world cameras draw before every canvas, and
// a sparkle at the task button would otherwise be under the button. While the overlay is enabled
// the systems' own world renderers are off; disabling it hands them back. The particles keep
// their world places: each is drawn where the main camera sees it. The object should cover its
// canvas (the meshes are built in its space) and take no taps.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class Camera;
class ParticleSystemRenderer;
}  // namespace Engine

namespace DrelkGame {

class ParticlesManager;

// The particles of some world renderers that share one texture, drawn as the main camera sees them.
class ParticlesOverlayGraphic : public Engine::Graphic {
  public:
    std::shared_ptr<Engine::Texture2D> texture;
    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> sources;

    std::shared_ptr<Engine::Texture2D> mainTexture() const override;
    // Whether any source has a live particle.
    bool HasParticles() const;
    // Where a world point lands in this graphic's space, through `camera`.
    Engine::Vector3 LocalOf(const Engine::Camera& camera, Engine::Vector3 world) const;

  protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
};

class ParticlesOverlay : public Engine::MonoBehaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override { Release(); }

    // The world renderers drawn here now.
    int CapturedCount() const { return static_cast<int>(m_Captured.size()); }

  private:
    void Capture();
    void Release();

    Engine::Ref<ParticlesManager> m_Manager;
    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> m_Captured;
    std::vector<Engine::Ref<ParticlesOverlayGraphic>> m_Graphics;
    bool m_HadParticles = false;
};

}  // namespace DrelkGame
