#include "framework/datatable/DataTableComponent.h"

#include "engine/log/Log.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/resource/NamedAssetLoad.h"

namespace Framework {

void DataTableComponent::LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName,
                                       const std::string& assetName, int priority, std::any userData) {
    LoadDataTable(rowTypeName, dataTableName, std::string(), assetName, priority, std::move(userData));
}

void DataTableComponent::LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName,
                                       const std::string& nameInType, const std::string& assetName,
                                       int priority, std::any userData) {
    LoadNamedAsset<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>(
        this, "data table", dataTableName, assetName, priority, std::move(userData),
        [rowTypeName, nameInType, bytes = IsBytesAssetName(assetName)](
            DataTableComponent& self, const std::string& asset, const AssetHandle& handle, const std::any&) {
            return bytes ? self.m_Manager.LoadDataTable(rowTypeName, nameInType, asset, handle->Bytes())
                         : self.m_Manager.LoadDataTable(rowTypeName, nameInType, asset, handle->Text());
        },
        [rowTypeName](auto& e) { e.DataRowType = rowTypeName; });
}

}  // namespace Framework
