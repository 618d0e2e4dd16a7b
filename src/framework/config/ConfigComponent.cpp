#include "framework/config/ConfigComponent.h"

#include "engine/log/Log.h"
#include "framework/core/Components.h"
#include "framework/event/EventComponent.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/resource/ResourceComponent.h"

namespace Framework {

namespace {
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

LoadResult DefaultConfigHelper::LoadConfig(ConfigManager& manager, const std::string&,
                                           const std::string& configAssetName, const Asset& configAsset,
                                           const std::any&) {
    if (!IsBinaryKind(configAsset.Kind()))
        return LoadResult::Failure(
            Engine::Str("the asset is a ", AssetKindName(configAsset.Kind()), ", not a config"));
    if (EndsWith(configAssetName, ".bytes")) return manager.ParseConfig(configAsset.Bytes(), configAssetName);
    return manager.ParseConfig(configAsset.Text(), configAssetName);
}

ConfigComponent::ConfigComponent() : m_Helper(std::make_shared<DefaultConfigHelper>()) {}
ConfigComponent::~ConfigComponent() = default;

void ConfigComponent::SetConfigHelper(std::shared_ptr<ConfigHelper> helper) {
    m_Helper = helper ? std::move(helper) : std::make_shared<DefaultConfigHelper>();
}

void ConfigComponent::LoadConfig(const std::string& configName, const std::string& configAssetName,
                                 int priority, std::any userData) {
    Engine::Ref<ConfigComponent> self(this);
    auto fail = [self, configName](const std::string& asset, const std::string& error, const std::any& data,
                                   bool now) {
        Engine::Log::Warning(
            Engine::Str("config '", configName, "' from '", asset, "' did not load: ", error));
        auto* events = Components::Get<EventComponent>();
        if (!events) return;
        LoadConfigFailureEventArgs e;
        e.Name = configName;
        e.AssetName = asset;
        e.ErrorMessage = error;
        e.UserData = data;
        if (now)
            events->FireNow(self.get(), e);
        else
            events->Fire(self.get(), std::move(e));
    };
    auto* resources = Components::Get<ResourceComponent>();
    if (!resources) {
        fail(configAssetName, "no resource component", userData, false);
        return;
    }
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, configName, fail](const std::string& asset, const AssetHandle& handle,
                                                 float duration, const std::any& data) {
        if (!self) return;
        LoadResult result = self->m_Helper->LoadConfig(self->m_Manager, configName, asset, *handle, data);
        if (auto* rc = Components::Get<ResourceComponent>()) rc->UnloadAsset(handle);
        if (!result) {
            fail(asset, result.error.empty() ? "the config helper refused it" : result.error, data, true);
            return;
        }
        if (auto* events = Components::Get<EventComponent>()) {
            LoadConfigSuccessEventArgs e;
            e.Name = configName;
            e.AssetName = asset;
            e.Duration = duration;
            e.UserData = data;
            events->FireNow(self.get(), e);
        }
    };
    callbacks.failure = [self, fail](const std::string& asset, LoadResourceStatus, const std::string& error,
                                     const std::any& data) {
        if (self) fail(asset, error, data, true);
    };
    AssetKind kind = EndsWith(configAssetName, ".bytes") ? AssetKind::Bytes : AssetKind::Text;
    resources->LoadAsset(configAssetName, kind, priority, std::move(callbacks), std::move(userData));
}

}  // namespace Framework
