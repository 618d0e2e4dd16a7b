/*
 * Lets callers name an asset by number: Entry finds the id in the asset table, and its project
 * path goes to the resource component. The LoadAsset overloads all end in Load and differ only in
 * what they fill in for the caller: kind Auto, DefaultPriority or empty user data. Nothing is
 * remembered between calls; a load's outcome reaches the caller through the callbacks alone.
 */
#include "foundations/resource/ResourceExtension.h"

#include "engine/log/Log.h"
#include "foundations/asset/AssetTable.h"
#include "framework/resource/ResourceComponent.h"

namespace DrelkGame {

namespace {

// Does the logging for HasAsset and Load alike, so merely asking HasAsset about an unknown id also
// writes an error.
std::shared_ptr<const AssetInfo> Entry(int32_t assetId) {
    auto info = AssetTable::AssetInfoByAssetID(assetId);
    if (!info) Engine::Log::Error(Engine::Str("Asset Info is not exist assetid = ", assetId));
    return info;
}

}  // namespace

Framework::HasAssetResult ResourceExtension::HasAsset(Framework::ResourceComponent& resourceComponent,
                                                      int32_t assetId) {
    auto info = Entry(assetId);
    // An entry in the table does not settle the answer; the resource component still decides for
    // the entry's path.
    return info ? resourceComponent.HasAsset(info->ProjectPath()) : Framework::HasAssetResult::NotExist;
}

void ResourceExtension::Load(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                             Framework::AssetKind kind, int priority,
                             const Framework::LoadAssetCallbacks& callbacks, std::any userData) {
    auto info = Entry(assetId);
    // The void return gives the caller no sign of this, and `userData` is simply dropped. Code
    // that waits for a callback can ask HasAsset first to learn whether the id is known.
    if (!info) return;
    resourceComponent.LoadAsset(info->ProjectPath(), kind, priority, callbacks, std::move(userData));
}

void ResourceExtension::LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                                  int priority, const Framework::LoadAssetCallbacks& loadAssetCallbacks) {
    Load(resourceComponent, assetId, Framework::AssetKind::Auto, priority, loadAssetCallbacks, {});
}

// Priority is left out here, so the load runs at DefaultPriority, which is 0.
void ResourceExtension::LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                                  Framework::AssetKind assetType,
                                  const Framework::LoadAssetCallbacks& loadAssetCallbacks) {
    Load(resourceComponent, assetId, assetType, DefaultPriority, loadAssetCallbacks, {});
}

// The one overload with neither kind nor priority; user data has to be given, even if empty.
void ResourceExtension::LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                                  const Framework::LoadAssetCallbacks& loadAssetCallbacks,
                                  std::any userData) {
    Load(resourceComponent, assetId, Framework::AssetKind::Auto, DefaultPriority, loadAssetCallbacks,
         std::move(userData));
}

// Kind and priority together leave no room for user data: no public overload takes all three, only
// the private Load does.
void ResourceExtension::LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                                  Framework::AssetKind assetType, int priority,
                                  const Framework::LoadAssetCallbacks& loadAssetCallbacks) {
    Load(resourceComponent, assetId, assetType, priority, loadAssetCallbacks, {});
}

void ResourceExtension::LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                                  Framework::AssetKind assetType,
                                  const Framework::LoadAssetCallbacks& loadAssetCallbacks,
                                  std::any userData) {
    Load(resourceComponent, assetId, assetType, DefaultPriority, loadAssetCallbacks, std::move(userData));
}

// The kind is left to Auto; a caller that must fix the kind and also pass user data has to accept
// DefaultPriority.
void ResourceExtension::LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                                  int priority, const Framework::LoadAssetCallbacks& loadAssetCallbacks,
                                  std::any userData) {
    Load(resourceComponent, assetId, Framework::AssetKind::Auto, priority, loadAssetCallbacks,
         std::move(userData));
}

}  // namespace DrelkGame
