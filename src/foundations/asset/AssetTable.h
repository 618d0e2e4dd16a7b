#pragma once
// Asset ids to asset table entries. Providers are asked from the last registered to the first,
// the writable list before the read-only one. The game registers one read-only provider, the
// asset table file (AssetTableXMLProvider); until then every id resolves to none.
//
// Registering a provider twice, or unregistering one that is not registered, throws
// std::invalid_argument: a start-up wiring mistake, not something data can cause.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/IAssetTableProvider.h"
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class AssetTable : public Singleton<AssetTable> {
  public:
    // The art root: everything loaded by short path, data tables, configs, dictionaries, fonts.
    static constexpr const char* ART_RESOURCE_ASSETS_PATH = "Assets/GameMain/ArtResources/";  // design name
    // UI form templates opened by name.
    static constexpr const char* RESOURCE_ASSETS_PATH = "Assets/GameMain/Resources/";  // design name

    static std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int32_t iAssetID);
    static void RegisterReadonlyProvider(std::shared_ptr<IAssetTableProvider> iProvider);
    static void RegisterProvider(std::shared_ptr<IAssetTableProvider> iProvider);
    static void UnregisterProvider(const std::shared_ptr<IAssetTableProvider>& iProvider);
    // Looks at the writable list only.
    static bool IsRegisterProvider(const std::shared_ptr<IAssetTableProvider>& iProvider);
    static bool HasAnyProvider();
    static void Reload();

  private:
    std::vector<std::shared_ptr<IAssetTableProvider>> mProviders;          // design name
    std::vector<std::shared_ptr<IAssetTableProvider>> mReadonlyProviders;  // design name
};

}  // namespace DrelkGame
