#pragma once
// The framework's data-table component: the table manager, and loading table files through the
// resource component. A load reads the asset on a later frame (the byte form when the asset name
// ends in ".bytes", the text form otherwise), parses it into a new table and raises the load
// success or failure notice with the request's user data. The asset is released after parsing.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/FrameworkComponent.h"
#include "framework/datatable/DataTableManager.h"

namespace Framework {

class DataTableComponent : public FrameworkComponent {
  public:
    DataTableManager& Manager() { return m_Manager; }
    const DataTableManager& Manager() const { return m_Manager; }

    // A table of the row class `rowTypeName` ("DRTasks") named `nameInType` within the class (""
    // for the main table) from `assetName`. `dataTableName` ("Tasks_Extra") is what the notices
    // carry as the name.
    void LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName,
                       const std::string& nameInType, const std::string& assetName, int priority = 0,
                       std::any userData = {});
    // The main table of the class, named in the notices after `dataTableName`.
    void LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName,
                       const std::string& assetName, int priority = 0, std::any userData = {});

    template <class T>
    bool HasDataTable(std::string_view name = {}) const {
        return m_Manager.HasDataTable<T>(name);
    }
    template <class T>
    DataTable<T>* GetDataTable(std::string_view name = {}) const {
        return m_Manager.GetDataTable<T>(name);
    }
    template <class T>
    DataTable<T>* CreateDataTable(std::string_view name = {}) {
        return m_Manager.CreateDataTable<T>(name);
    }
    template <class T>
    bool DestroyDataTable(std::string_view name = {}) {
        return m_Manager.DestroyDataTable<T>(name);
    }
    bool HasDataTable(std::string_view rowTypeName, std::string_view name) const {
        return m_Manager.HasDataTable(rowTypeName, name);
    }
    DataTableBase* GetDataTable(std::string_view rowTypeName, std::string_view name = {}) const {
        return m_Manager.GetDataTable(rowTypeName, name);
    }
    bool DestroyDataTable(std::string_view rowTypeName, std::string_view name = {}) {
        return m_Manager.DestroyDataTable(rowTypeName, name);
    }
    size_t Count() const { return m_Manager.Count(); }
    std::vector<DataTableBase*> GetAllDataTables() const { return m_Manager.GetAllDataTables(); }

    bool WantsUpdates() const override { return false; }

  private:
    DataTableManager m_Manager;
};

}  // namespace Framework
