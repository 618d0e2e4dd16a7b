/*
 * Loads a picture by path and wraps it in a new sprite; Background only builds the path and leaves
 * the rest to Picture.
 */
#include "themes/ThemeSprites.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLoader.h"

namespace DrelkGame {

std::shared_ptr<Engine::Sprite> ThemeSprites::Background(int backgroundId) {
    return Picture(BackgroundPath(backgroundId));
}

std::shared_ptr<Engine::Sprite> ThemeSprites::Picture(const std::string& path) {
    std::shared_ptr<Engine::Texture2D> texture = Engine::TextureLoader::TryLoad(path);
    if (!texture) {
        Engine::Log::Warning(Engine::Str("ThemeSprites: no picture \"", path, "\"; nothing is drawn"));
        return nullptr;
    }
    // The sprite spans the full texture, so BackgroundChange can take the picture's aspect from
    // its rect.
    const Engine::Rect whole(0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height()));
    return Engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f);
}

}  // namespace DrelkGame
