#pragma once
// The asset path rules of every asset kind, and the loaders that fetch sprites and templates by
// short path (a path under the art root without its extension: "UI/Common/btn_ok"). Loads go
// through the framework's resource component; without one they log and give none.
#include <memory>
#include <string>

#include "framework/resource/Asset.h"
#include "framework/resource/ResourceTypes.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine

namespace DrelkGame {

class AssetUtility {
  public:
    static constexpr int kAsyncLoadPriority = 100;

    // Path rules: pure text, nothing is checked. `fromBytes` picks the binary form of a data file.
    static std::string GetConfigAsset(const std::string& assetName, bool fromBytes);
    static std::string GetDataTableAsset(const std::string& assetName, bool fromBytes);
    static std::string GetDictionaryAsset(const std::string& assetName, bool fromBytes);
    static std::string GetFontAsset(const std::string& assetName);
    static std::string GetShaderAsset(const std::string& assetName);
    static std::string GetAssetTable(const std::string& assetName);
    static std::string GetSceneAsset(const std::string& assetName);
    static std::string GetUIPrefab(const std::string& assetName);
    // The art root + the short path, nothing added (no separator either).
    static std::string GetAsset(const std::string& assetShortPath);

    // "path.png" loaded at once; a texture becomes a new sprite over the whole image with its
    // pivot at the lower-left corner. None when nothing loads or the asset is of another kind.
    static std::shared_ptr<Engine::Sprite> LoadSpriteSync(const std::string& path);
    // The same loaded in the background at priority 100. The sprite reaches `callBack.success` as
    // a sprite asset; failures reach `callBack.failure`. A callback that is not set is skipped.
    static void LoadSpriteAsset(const std::string& path, const Framework::LoadAssetCallbacks& callBack);
    // "path.json" loaded at once; the template, or none. The caller instantiates it.
    static std::shared_ptr<const Engine::Template> LoadGameobjecSync(const std::string& path);  // design name
    // The same loaded in the background at priority 100 (templates warmed up ahead of need).
    // Success goes to `callBack.success` unchanged; a failure is dropped without a call.
    static void LoadGameObjectAsync(const std::string& path,
                                    const Framework::LoadAssetCallbacks* callBack = nullptr);
    // `path` with its extension, as an asset of `kind`; none when nothing loads or it is another kind.
    static Framework::AssetHandle LoadAssetSync(const std::string& path, Framework::AssetKind kind);

    // The sprite form of a loaded asset: a sprite as it is, a texture as a new sprite over all of
    // it with pivot (0, 0), anything else none.
    static std::shared_ptr<Engine::Sprite> ToSprite(const Framework::AssetHandle& asset);
};

}  // namespace DrelkGame
