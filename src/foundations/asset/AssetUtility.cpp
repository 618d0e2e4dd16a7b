/*
 * Turns short asset names into full project paths and loads sprites, templates and other assets by
 * them. Each loader builds the full path, fetches the resource component through Resources, which
 * logs an error when there is none, and then hands the path on. Synchronous loaders return null
 * when nothing suitable comes back. Asynchronous ones copy the caller's callbacks into a new set,
 * because the caller's object may be gone when the load ends.
 */
#include "foundations/asset/AssetUtility.h"

#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/asset/AssetTable.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

namespace {

constexpr float kDefaultPixelsPerUnit = 100.0f;

// Returned as std::string so that the callers can join literals with "+", which two plain char
// pointers do not allow.
std::string ArtRoot() {
    return AssetTable::ART_RESOURCE_ASSETS_PATH;
}

Framework::ResourceComponent* Resources(const char* what, const std::string& path) {
    auto* rc = Framework::Components::Get<Framework::ResourceComponent>();
    if (!rc) Engine::Log::Error(Engine::Str(what, ": no resource component to load '", path, "' with"));
    return rc;
}

// Template paths are given without an extension; it is added here, before the art root goes in
// front.
std::string TemplatePath(const std::string& path) {
    return AssetUtility::GetAsset(path + "." + Framework::AssetExtension::Template);
}

}  // namespace

// Configs share the DataTables folder with the data tables but use csv as their text form:
// "Default" without bytes gives "Assets/GameMain/ArtResources/DataTables/Default.csv".
std::string AssetUtility::GetConfigAsset(const std::string& assetName, bool fromBytes) {
    return ArtRoot() + "DataTables/" + assetName + "." + (fromBytes ? "bytes" : "csv");
}

std::string AssetUtility::GetDataTableAsset(const std::string& assetName, bool fromBytes) {
    return ArtRoot() + "DataTables/" + assetName + "." + (fromBytes ? "bytes" : "txt");
}

std::string AssetUtility::GetDictionaryAsset(const std::string& assetName, bool fromBytes) {
    return ArtRoot() + "Localization/" + assetName + "." + (fromBytes ? "bytes" : "csv");
}

std::string AssetUtility::GetFontAsset(const std::string& assetName) {
    return ArtRoot() + "Fonts/" + assetName + ".otf";
}

std::string AssetUtility::GetShaderAsset(const std::string& assetName) {
    return ArtRoot() + "Shader/" + assetName + "." + Framework::AssetExtension::Shader;
}

std::string AssetUtility::GetAssetTable(const std::string& assetName) {
    return ArtRoot() + "DataTables/" + assetName + ".xml";
}

std::string AssetUtility::GetSceneAsset(const std::string& assetName) {
    return "Assets/Scenes/" + assetName + "." + Framework::AssetExtension::Scene;
}

// Unlike the other builders, this one starts from RESOURCE_ASSETS_PATH, since forms lie outside
// the art root.
std::string AssetUtility::GetUIPrefab(const std::string& assetName) {
    return std::string(AssetTable::RESOURCE_ASSETS_PATH) + "Prefabs/UI/" + assetName + "." +
           Framework::AssetExtension::Template;
}

std::string AssetUtility::GetAsset(const std::string& assetShortPath) {
    return ArtRoot() + assetShortPath;
}

// An asset's own sprite is preferred. Otherwise its texture is wrapped whole: 256 by 128 pixels
// give the rectangle 0, 0, 256, 128. Such a sprite is new at each call, so two calls on one
// texture do not return the same object. An asset with neither, or a null handle, gives null.
std::shared_ptr<Engine::Sprite> AssetUtility::ToSprite(const Framework::AssetHandle& asset) {
    if (!asset) return nullptr;
    if (auto sprite = asset->Sprite()) return sprite;
    if (auto texture = asset->Texture()) {
        Engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        auto sprite = Engine::Sprite::Create(texture, whole, {0.0f, 0.0f}, kDefaultPixelsPerUnit);
        sprite->SetName(texture->name());
        return sprite;
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> AssetUtility::LoadSpriteSync(const std::string& path) {
    std::string name = GetAsset(path + ".png");
    auto* rc = Resources("LoadSpriteSync", name);
    return rc ? ToSprite(rc->LoadAssetSync(name)) : nullptr;
}

// The loaded asset may be a plain texture, so success is wrapped: the caller receives an asset of
// kind Sprite under the same name and path. Failure is passed on as it is.
void AssetUtility::LoadSpriteAsset(const std::string& path, const Framework::LoadAssetCallbacks& callBack) {
    std::string name = GetAsset(path + ".png");
    auto* rc = Resources("LoadSpriteAsset", name);
    if (!rc) return;
    Framework::LoadAssetCallbacks forward;
    forward.success = [success = callBack.success](const std::string& assetName,
                                                   const Framework::AssetHandle& asset, float duration,
                                                   const std::any& userData) {
        // The wrapper is set even when the caller gave no success callback, and calling an empty
        // std::function would throw.
        if (!success) return;
        auto sprite = ToSprite(asset);
        Framework::AssetHandle converted;
        if (sprite)
            converted = std::make_shared<Framework::Asset>(assetName, Framework::AssetKind::Sprite,
                                                           asset ? asset->Path() : std::string(), sprite);
        // Success is reported even when no sprite could be made; the handle is then null, and the
        // caller must test it.
        success(assetName, converted, duration, userData);
    };
    forward.failure = callBack.failure;
    rc->LoadAsset(name, kAsyncLoadPriority, std::move(forward));
}

// Asks for the Template kind outright and returns the template itself, not the asset handle around
// it.
std::shared_ptr<const Engine::Template> AssetUtility::LoadGameobjecSync(const std::string& path) {
    std::string name = TemplatePath(path);
    auto* rc = Resources("LoadGameobjecSync", name);
    if (!rc) return nullptr;
    auto asset = rc->LoadAssetSync(name, Framework::AssetKind::Template);
    return asset ? asset->Template() : nullptr;
}

// A null callBack is allowed and makes this a pure warm-up load. A caller with only a success
// callback is treated like a warm-up when the load fails.
void AssetUtility::LoadGameObjectAsync(const std::string& path,
                                       const Framework::LoadAssetCallbacks* callBack) {
    std::string name = TemplatePath(path);
    auto* rc = Resources("LoadGameObjectAsync", name);
    if (!rc) return;
    Framework::LoadAssetCallbacks forward;
    if (callBack) forward.success = callBack->success;
    // Warm-up loads report nothing when the template is missing; a caller that waits for the
    // answer hears the failure, so it never waits for ever.
    if (callBack && callBack->failure)
        forward.failure = callBack->failure;
    else
        forward.failure = [](const std::string&, Framework::LoadResourceStatus, const std::string&,
                             const std::any&) {};
    rc->LoadAsset(name, Framework::AssetKind::Template, kAsyncLoadPriority, std::move(forward));
}

// The path must carry its extension, unlike those for sprites and templates.
Framework::AssetHandle AssetUtility::LoadAssetSync(const std::string& path, Framework::AssetKind kind) {
    std::string name = GetAsset(path);
    auto* rc = Resources("LoadAssetSync", name);
    if (!rc) return nullptr;
    auto asset = rc->LoadAssetSync(name, kind);
    // A loaded asset of another kind counts as not found, so a non-null result has the requested
    // kind; Auto accepts whatever was loaded.
    if (!asset || (kind != Framework::AssetKind::Auto && asset->Kind() != kind)) return nullptr;
    return asset;
}

}  // namespace DrelkGame
