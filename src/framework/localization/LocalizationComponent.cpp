#include "framework/localization/LocalizationComponent.h"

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

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName,
                                           const std::string& dictionaryAssetName, int priority,
                                           std::any userData) {
    Engine::Ref<LocalizationComponent> self(this);
    auto fail = [self, dictionaryName](const std::string& asset, const std::string& error,
                                       const std::any& data, bool now) {
        Engine::Log::Warning(
            Engine::Str("dictionary '", dictionaryName, "' from '", asset, "' did not load: ", error));
        auto* events = Components::Get<EventComponent>();
        if (!events) return;
        LoadDictionaryFailureEventArgs e;
        e.Name = dictionaryName;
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
        fail(dictionaryAssetName, "no resource component", userData, false);
        return;
    }
    bool bytes = EndsWith(dictionaryAssetName, ".bytes");
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, dictionaryName, bytes, fail](const std::string& asset,
                                                            const AssetHandle& handle, float duration,
                                                            const std::any& data) {
        if (!self) return;
        LoadResult result = bytes ? self->m_Manager.LoadDictionary(dictionaryName, asset, handle->Bytes())
                                  : self->m_Manager.LoadDictionary(dictionaryName, asset, handle->Text());
        if (auto* rc = Components::Get<ResourceComponent>()) rc->UnloadAsset(handle);
        if (!result) {
            fail(asset, result.error, data, true);
            return;
        }
        if (auto* events = Components::Get<EventComponent>()) {
            LoadDictionarySuccessEventArgs e;
            e.Name = dictionaryName;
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
    resources->LoadAsset(dictionaryAssetName, bytes ? AssetKind::Bytes : AssetKind::Text, priority,
                         std::move(callbacks), std::move(userData));
}

}  // namespace Framework
