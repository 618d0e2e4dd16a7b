#pragma once
// How templates name the sprites and textures of images: by a text key that the asset system turns
// into the object. The engine's default reads "atlas:sprite" or "atlas/sprite" (the last "/" splits
// the atlas from the sprite) through SpriteAtlas, and "image:path" (or a key without a separator)
// as a sprite over a whole image; textures are image paths. The game may install its own resolvers.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

class UIAssetResolver {
  public:
    using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& key)>;
    using TextureResolver = std::function<std::shared_ptr<Texture2D>(const std::string& key)>;
    static void SetSpriteResolver(SpriteResolver r);
    static void SetTextureResolver(TextureResolver r);
    // nullptr for an empty key.
    static std::shared_ptr<Sprite> ResolveSprite(const std::string& key);
    static std::shared_ptr<Texture2D> ResolveTexture(const std::string& key);

    // Objects set in code have no key. Copying a live object (Instantiate) still keeps them: these
    // give a key ("#sprite:N") that resolves to the same object for as long as it lives. Such keys
    // mean nothing in a file; a template saved with one loads without the sprite (and logs it).
    static std::string TransientKey(const std::shared_ptr<Sprite>& sprite);
    static std::string TransientKey(const std::shared_ptr<Texture2D>& texture);
    static std::string TransientKey(const std::shared_ptr<Material>& material);
    static std::shared_ptr<Material> ResolveMaterial(const std::string& key);
};

}  // namespace Engine
