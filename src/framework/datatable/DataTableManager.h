#pragma once
// The loaded tables, keyed by row class and a name within the class (empty for the main table; the
// game's "Tasks_Extra" becomes class DRTasks, name "Extra"). Typed access is what the game uses
// (GetDataTable<DRSound>()); access by row-class name goes through the registry and is what the
// asynchronous loader and the table tools use.
//
// The content arrives already read from its asset: this class only turns it into rows, so the
// resource loading and the load notices can be wired around LoadDataTable's result.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log/Log.h"
#include "framework/datatable/DataRowRegistry.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/LoadResult.h"

namespace Framework {

class DataTableManager {
  public:
    explicit DataTableManager(const DataRowRegistry& registry = DataRowRegistry::Global())
        : m_Registry(registry) {}

    const DataRowRegistry& Registry() const { return m_Registry; }
    size_t Count() const { return m_Tables.size(); }
    std::vector<DataTableBase*> GetAllDataTables() const;

    template <class T>
    bool HasDataTable(std::string_view name = {}) const {
        return Find(typeid(T), name) != nullptr;
    }
    template <class T>
    DataTable<T>* GetDataTable(std::string_view name = {}) const {
        return static_cast<DataTable<T>*>(Find(typeid(T), name));
    }
    // An empty table, or nullptr (logged) when one of that class and name exists already.
    template <class T>
    DataTable<T>* CreateDataTable(std::string_view name = {}) {
        const auto* entry = m_Registry.Find(typeid(T));
        std::string typeName = entry ? entry->rowTypeName : std::string(typeid(T).name());
        return static_cast<DataTable<T>*>(
            Insert(std::make_unique<DataTable<T>>(typeName, std::string(name))));
    }
    template <class T>
    bool DestroyDataTable(std::string_view name = {}) {
        return Erase(typeid(T), name);
    }
    // Creates the table and reads `content` (text or bytes) into it; on failure no table is left.
    template <class T, class Content>
    LoadResult LoadDataTable(std::string_view name, std::string_view assetName, const Content& content) {
        const auto* entry = m_Registry.Find(typeid(T));
        std::string typeName = entry ? entry->rowTypeName : std::string(typeid(T).name());
        return Load(std::make_unique<DataTable<T>>(typeName, std::string(name)), assetName,
                    AsContent(content));
    }

    bool HasDataTable(std::string_view rowTypeName, std::string_view name) const;
    DataTableBase* GetDataTable(std::string_view rowTypeName, std::string_view name = {}) const;
    // nullptr (logged) for an unregistered class or a table that exists already.
    DataTableBase* CreateDataTable(std::string_view rowTypeName, std::string_view name = {});
    bool DestroyDataTable(std::string_view rowTypeName, std::string_view name = {});
    bool DestroyDataTable(const DataTableBase* table);
    void DestroyAllDataTables() { m_Tables.clear(); }

    LoadResult LoadDataTable(std::string_view rowTypeName, std::string_view name, std::string_view assetName,
                             std::string_view text);
    LoadResult LoadDataTable(std::string_view rowTypeName, std::string_view name, std::string_view assetName,
                             std::span<const uint8_t> bytes);

  private:
    using Key = std::pair<std::type_index, std::string>;
    using Content = std::variant<std::string_view, std::span<const uint8_t>>;

    static Content AsContent(std::string_view text) { return text; }
    static Content AsContent(std::span<const uint8_t> bytes) { return bytes; }

    DataTableBase* Find(std::type_index type, std::string_view name) const;
    DataTableBase* Insert(std::unique_ptr<DataTableBase> table);
    bool Erase(std::type_index type, std::string_view name);
    LoadResult Load(std::unique_ptr<DataTableBase> table, std::string_view assetName, Content content);
    LoadResult LoadByName(std::string_view rowTypeName, std::string_view name, std::string_view assetName,
                          Content content);

    const DataRowRegistry& m_Registry;
    std::map<Key, std::unique_ptr<DataTableBase>> m_Tables;
};

}  // namespace Framework
