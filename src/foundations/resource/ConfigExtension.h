#pragma once
// Loads a config by its short name ("GlobalConfig") through the framework's config component.
#include <any>
#include <string>

namespace Framework {
class ConfigComponent;
}

namespace DrelkGame {

class ConfigExtension {
  public:
    // From AssetUtility::GetConfigAsset at priority 100. An empty name does nothing. The outcome
    // arrives as the framework's load-config success or failure notice carrying `userData`.
    static void LoadConfig(Framework::ConfigComponent& configComponent, const std::string& configName,
                           bool fromBytes, std::any userData);
};

}  // namespace DrelkGame
