#pragma once
// Drives a sprite's outline through its renderer's per-object shader values: on, colour, size and
// where the sprite lies in its texture, written every frame after the updates while enabled, and
// switched off when disabled. Values that other code put on the renderer stay.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace Engine {
class SpriteRenderer;
}

namespace DrelkGame {

class SpriteOutline : public Engine::MonoBehaviour {
  public:
    void Reflect(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void UpdateOutline(bool outline);

    // design names
    Engine::Color color = Engine::Color::white();
    int outlineSize = 1;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace DrelkGame
