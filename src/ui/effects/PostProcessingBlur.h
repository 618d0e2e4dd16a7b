#pragma once
// Runs a camera's finished image through two passes of a blur material (pass 0 into a temporary
// target, pass 1 into the camera's output) while enabled. The story's background "camera" is a
// stand-in in its canvas, not a camera: there the same material blurs what is drawn under the
// stand-in's rect, through a full-rect layer.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/world/CameraImageHook.h"

namespace Engine {
class Image;
}

namespace DrelkGame {

class PostProcessingBlur : public Engine::MonoBehaviour, public Engine::ICameraImageHook {
  public:
    static constexpr const char* kLayerName = "Blur";
    PostProcessingBlur();

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
    // The blur depends on its source and its material alone.
    uint64_t ImageHookVersion() const override;

    std::shared_ptr<Engine::Material> postprocessMaterial;  // design name
    // The stand-in's full-rect layer, made on its first enable; null on a real camera.
    Engine::Image* layer() const { return m_Layer.get(); }

  private:
    bool OnCamera() const;
    Engine::Ref<Engine::Image> m_Layer;
};

}  // namespace DrelkGame
