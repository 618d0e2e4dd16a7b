#pragma once
// Blurs what is drawn under its object's rect, in `iterations` passes of the renderer's backdrop
// blur, while the component is enabled: on the stand-in for a camera (an object in front of the
// pictures that camera would draw) it blurs that camera's picture.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
}

namespace DrelkGame {

class PostProcessingBlur : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kLayerName = "Blur";
    float blurSize = 6.0f;
    int iterations = 2;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The blur's full-rect layer, made on first enable; null before.
    Engine::Image* layer() const { return m_Layer.get(); }

  private:
    Engine::Ref<Engine::Image> m_Layer;
};

}  // namespace DrelkGame
