/*
 * Finds sprites in two steps: an atlas id leads through the asset table to an atlas, and the atlas
 * gives the sprite by name. Loaded atlases are held in a map by shared pointer, so they outlive
 * the callers that drop theirs.
 */
#include "foundations/resource/SpriteAtlasManager.h"

#include "engine/log/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "foundations/asset/AssetTable.h"
#include "framework/resource/AssetPathRules.h"

namespace DrelkGame {

std::shared_ptr<Engine::SpriteAtlas> SpriteAtlasManager::GetSpriteAtlas(int32_t atlasId) {
    if (auto it = m_SpriteAtlasMap.find(atlasId); it != m_SpriteAtlasMap.end()) return it->second;
    auto info = AssetTable::AssetInfoByAssetID(atlasId);
    if (!info) return nullptr;
    // The table's folder names must not lead out of the data folder.
    std::string why;
    // Must stay ahead of Get, which uses the path. A refusal is not remembered, so it is logged
    // again on every request for the id.
    if (!Framework::IsSafeRelativePath(info->ResourcePath(), &why)) {
        Engine::Log::Error(Engine::Str("atlas ", atlasId, ": refused the resource path '",
                                       info->ResourcePath(), "': ", why));
        return nullptr;
    }
    auto atlas = Engine::SpriteAtlas::Get(info->ResourcePath());
    // Only atlases that pass this test enter the map, so a hit above needs no second check.
    if (!atlas || atlas->missing()) return nullptr;
    m_SpriteAtlasMap[atlasId] = atlas;
    return atlas;
}

std::shared_ptr<Engine::Sprite> SpriteAtlasManager::GetSprite(int32_t atlasId,
                                                              const std::string& spriteName) {
    auto atlas = GetSpriteAtlas(atlasId);
    if (!atlas || !atlas->HasSprite(spriteName)) return nullptr;
    return atlas->GetSprite(spriteName);
}

}  // namespace DrelkGame
