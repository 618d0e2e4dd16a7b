#pragma once
// Sprite atlases by atlas id, loaded once from the engine's data folder at the entry's resource
// path and kept for the whole run. An id without an entry, or an atlas that does not load, gives
// none and is tried again next time.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundations/singleton/Singleton.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
}  // namespace Engine

namespace DrelkGame {

class SpriteAtlasManager : public Singleton<SpriteAtlasManager> {
  public:
    std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas(int32_t atlasId);
    // None when the atlas is missing or has no sprite of that name.
    std::shared_ptr<Engine::Sprite> GetSprite(int32_t atlasId, const std::string& spriteName);

  private:
    std::map<int32_t, std::shared_ptr<Engine::SpriteAtlas>> m_SpriteAtlasMap;
};

}  // namespace DrelkGame
