#include "framework/datatable/DataTableComponent.h"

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

void DataTableComponent::LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName,
                                       const std::string& assetName, int priority, std::any userData) {
    LoadDataTable(rowTypeName, dataTableName, std::string(), assetName, priority, std::move(userData));
}

void DataTableComponent::LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName,
                                       const std::string& nameInType, const std::string& assetName,
                                       int priority, std::any userData) {
    Engine::Ref<DataTableComponent> self(this);
    auto fail = [self, rowTypeName, dataTableName](const std::string& asset, const std::string& error,
                                                   const std::any& data, bool now) {
        Engine::Log::Warning(
            Engine::Str("data table '", dataTableName, "' from '", asset, "' did not load: ", error));
        auto* events = Components::Get<EventComponent>();
        if (!events) return;
        LoadDataTableFailureEventArgs e;
        e.Name = dataTableName;
        e.AssetName = asset;
        e.ErrorMessage = error;
        e.UserData = data;
        e.DataRowType = rowTypeName;
        if (now)
            events->FireNow(self.get(), e);
        else
            events->Fire(self.get(), std::move(e));
    };
    auto* resources = Components::Get<ResourceComponent>();
    if (!resources) {
        fail(assetName, "no resource component", userData, false);
        return;
    }
    bool bytes = EndsWith(assetName, ".bytes");
    LoadAssetCallbacks callbacks;
    callbacks.success = [self, rowTypeName, dataTableName, nameInType, bytes, fail](
                            const std::string& asset, const AssetHandle& handle, float duration,
                            const std::any& data) {
        if (!self) return;
        LoadResult result =
            bytes ? self->m_Manager.LoadDataTable(rowTypeName, nameInType, asset, handle->Bytes())
                  : self->m_Manager.LoadDataTable(rowTypeName, nameInType, asset, handle->Text());
        if (auto* rc = Components::Get<ResourceComponent>()) rc->UnloadAsset(handle);
        if (!result) {
            fail(asset, result.error, data, true);
            return;
        }
        if (auto* events = Components::Get<EventComponent>()) {
            LoadDataTableSuccessEventArgs e;
            e.Name = dataTableName;
            e.AssetName = asset;
            e.Duration = duration;
            e.UserData = data;
            e.DataRowType = rowTypeName;
            events->FireNow(self.get(), e);
        }
    };
    callbacks.failure = [self, fail](const std::string& asset, LoadResourceStatus, const std::string& error,
                                     const std::any& data) {
        if (self) fail(asset, error, data, true);
    };
    resources->LoadAsset(assetName, bytes ? AssetKind::Bytes : AssetKind::Text, priority,
                         std::move(callbacks), std::move(userData));
}

}  // namespace Framework
