/*
 * Loads the story's assets synchronously through the resource component, with null as the sign of
 * failure; Clip gets its path from the asset table, while Instantiate and Bytes build theirs with
 * AssetUtility::GetAsset.
 */
#include "story/StoryAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

std::shared_ptr<Engine::AudioClip> StoryAssets::Clip(int32_t assetId) {
    auto info = AssetTable::AssetInfoByAssetID(assetId);
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    // An unknown id and a missing resource component give the same log line.
    if (!info || !resources) {
        Engine::Log::Error(Engine::Str("story: no audio asset ", assetId));
        return nullptr;
    }
    Framework::AssetHandle asset =
        resources->LoadAssetSync(info->ProjectPath(), Framework::AssetKind::AudioClip);
    // A failed load also returns null, but nothing is logged here for it.
    return asset ? asset->Clip() : nullptr;
}

Engine::GameObject* StoryAssets::Instantiate(const std::string& path, Engine::Transform* parent) {
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    Framework::AssetHandle asset =
        resources ? resources->LoadAssetSync(AssetUtility::GetAsset(path), Framework::AssetKind::Template)
                  : nullptr;
    // A missing component, a failed load and an asset without a template all end as a null tpl, so
    // one check covers them.
    auto tpl = asset ? asset->Template() : nullptr;
    if (!tpl) {
        Engine::Log::Error(Engine::Str("story: the template '", path, "' does not load"));
        return nullptr;
    }
    return Engine::Instantiate(tpl, parent);
}

// Logs nothing itself, so a caller that needs the bytes has to check for null.
Framework::AssetHandle StoryAssets::Bytes(const std::string& path) {
    auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
    return resources ? resources->LoadAssetSync(AssetUtility::GetAsset(path), Framework::AssetKind::Bytes)
                     : nullptr;
}

}  // namespace DrelkGame
