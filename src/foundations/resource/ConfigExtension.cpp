/*
 * Turns a short config name into an asset path and a load priority, then hands both to the config
 * component, which does the loading.
 */
#include "foundations/resource/ConfigExtension.h"

#include "foundations/asset/AssetUtility.h"
#include "foundations/constant/Constant.h"
#include "framework/config/ConfigComponent.h"

namespace DrelkGame {

void ConfigExtension::LoadConfig(Framework::ConfigComponent& configComponent, const std::string& configName,
                                 bool fromBytes, std::any userData) {
    // No load starts here, so no notice follows for this `userData`.
    if (configName.empty()) return;
    configComponent.LoadConfig(configName, AssetUtility::GetConfigAsset(configName, fromBytes),
                               Constant::AssetPriority::ConfigAsset, std::move(userData));
}

}  // namespace DrelkGame
