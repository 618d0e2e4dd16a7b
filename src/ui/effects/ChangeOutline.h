#pragma once
// Switches the outline of a tile's sprite through its renderer's own material: "_Emission2" holds
// the bright colour while lit and opaque black while dark. Enabling it puts its texture on that
// material and darkens the outline.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "ui/effects/IOutlineSwitch.h"

namespace Engine {
class SpriteRenderer;
}

namespace DrelkGame {

class ChangeOutline : public Engine::MonoBehaviour, public IOutlineSwitch {
  public:
    // design names
    // A path below this object to the sprite renderer; empty for this object's own.
    std::string renderer;
    // The texture put on the material as its main texture ("image:path" or an atlas sprite).
    std::string image;
    Engine::Color brightColor = Engine::Color::white();

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void SetOutline(bool isEnable) override;

  private:
    Engine::SpriteRenderer* Renderer() const;
};

}  // namespace DrelkGame
