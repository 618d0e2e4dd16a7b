/*
 * Hands loaded config assets to a replaceable helper that fills the component's manager.
 * LoadConfig gives LoadNamedAsset a callback that runs the helper and returns its result; the
 * default helper chooses between the manager's byte and text parsers.
 */
#include "framework/config/ConfigComponent.h"

#include "engine/log/Log.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/resource/NamedAssetLoad.h"

namespace Framework {

LoadResult DefaultConfigHelper::LoadConfig(ConfigManager& manager, const std::string&,
                                           const std::string& configAssetName, const Asset& configAsset,
                                           const std::any&) {
    if (!IsBinaryKind(configAsset.Kind()))
        return LoadResult::Failure(
            Engine::Str("the asset is a ", AssetKindName(configAsset.Kind()), ", not a config"));
    // The name decides, not the kind: "a.bytes" goes to the byte parser, "a.txt" to the text one.
    if (IsBytesAssetName(configAssetName)) return manager.ParseConfig(configAsset.Bytes(), configAssetName);
    return manager.ParseConfig(configAsset.Text(), configAssetName);
}

ConfigComponent::ConfigComponent() : m_Helper(std::make_shared<DefaultConfigHelper>()) {}
ConfigComponent::~ConfigComponent() = default;

void ConfigComponent::SetConfigHelper(std::shared_ptr<ConfigHelper> helper) {
    m_Helper = helper ? std::move(helper) : std::make_shared<DefaultConfigHelper>();
}

void ConfigComponent::LoadConfig(const std::string& configName, const std::string& configAssetName,
                                 int priority, std::any userData) {
    LoadNamedAsset<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>(
        this, "config", configName, configAssetName, priority, std::move(userData),
        [configName](ConfigComponent& self, const std::string& asset, const AssetHandle& handle,
                     const std::any& data) {
            // m_Helper is read when the asset arrives, so a helper set after the request still
            // handles it. configName is captured by copy because the caller's string may be gone
            // by then.
            LoadResult result = self.m_Helper->LoadConfig(self.m_Manager, configName, asset, *handle, data);
            if (!result && result.error.empty()) result.error = "the config helper refused it";
            return result;
        },
        [](auto&) {});
}

}  // namespace Framework
