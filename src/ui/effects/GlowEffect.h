#pragma once
// A glow behind a UI image: from the image's sprite it makes a padded texture (the sprite's
// pixels in the middle, opaque black wherever the sprite is transparent or absent) and shows it
// on a sibling placed first among its siblings, at the image's position and scaled so the sprite
// part lines up, with a material of "UI/SpriteGlow" carrying size, strength and colour. The old
// glow's textures, sprite and material are let go when a new one replaces it.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace DrelkGame {

class GlowEffect : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;

    std::shared_ptr<Engine::Texture2D> GetTextureFromSprite(const Engine::Sprite& sourceSprite) const;
    void GenerateGlowObject();
    void UpdateEffect();
    void ForceGenerate();

    // design names
    std::shared_ptr<Engine::Texture2D> baseImg;
    std::shared_ptr<Engine::Texture2D> glowImg;
    Engine::Ref<Engine::GameObject> glowObject;
    float glowRange = 5.0f;
    float glowSize = 1.5f;
    float glowStrength = 0.5f;
    bool autoGeneral = true;
    Engine::Color glowColor = Engine::Color::white();
    std::shared_ptr<Engine::Material> material;

  private:
    void ReleaseGlow();
};

}  // namespace DrelkGame
