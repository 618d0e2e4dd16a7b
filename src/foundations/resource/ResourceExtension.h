#pragma once
// Loading by asset id through the framework's resource component: the asset table gives the
// project path. An id without an entry logs "Asset Info is not exist assetid = {id}" and starts
// nothing; none of the caller's callbacks runs then.
#include <any>
#include <cstdint>

#include "framework/resource/AssetKind.h"
#include "framework/resource/ResourceTypes.h"

namespace Framework {
class ResourceComponent;
}

namespace DrelkGame {

class ResourceExtension {
  public:
    static constexpr int DefaultPriority = 0;

    // NotExist for an id without an entry.
    static Framework::HasAssetResult HasAsset(Framework::ResourceComponent& resourceComponent,
                                              int32_t assetId);

    static void LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId, int priority,
                          const Framework::LoadAssetCallbacks& loadAssetCallbacks);
    static void LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                          Framework::AssetKind assetType,
                          const Framework::LoadAssetCallbacks& loadAssetCallbacks);
    static void LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                          const Framework::LoadAssetCallbacks& loadAssetCallbacks, std::any userData);
    static void LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                          Framework::AssetKind assetType, int priority,
                          const Framework::LoadAssetCallbacks& loadAssetCallbacks);
    static void LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                          Framework::AssetKind assetType,
                          const Framework::LoadAssetCallbacks& loadAssetCallbacks, std::any userData);
    static void LoadAsset(Framework::ResourceComponent& resourceComponent, int32_t assetId, int priority,
                          const Framework::LoadAssetCallbacks& loadAssetCallbacks, std::any userData);

  private:
    static void Load(Framework::ResourceComponent& resourceComponent, int32_t assetId,
                     Framework::AssetKind kind, int priority, const Framework::LoadAssetCallbacks& callbacks,
                     std::any userData);
};

}  // namespace DrelkGame
