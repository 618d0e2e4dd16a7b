#include "framework/datatable/DataTableManager.h"

namespace Framework {

std::vector<DataTableBase*> DataTableManager::GetAllDataTables() const {
    std::vector<DataTableBase*> out;
    out.reserve(m_Tables.size());
    for (const auto& [key, table] : m_Tables) out.push_back(table.get());
    return out;
}

DataTableBase* DataTableManager::Find(std::type_index type, std::string_view name) const {
    auto it = m_Tables.find(Key{type, std::string(name)});
    return it == m_Tables.end() ? nullptr : it->second.get();
}

DataTableBase* DataTableManager::Insert(std::unique_ptr<DataTableBase> table) {
    Key key{table->RowType(), table->Name()};
    if (m_Tables.contains(key)) {
        Engine::Log::Error(Engine::Str("Data table '", table->FullName(), "' already exists."));
        return nullptr;
    }
    return m_Tables.emplace(std::move(key), std::move(table)).first->second.get();
}

bool DataTableManager::Erase(std::type_index type, std::string_view name) {
    return m_Tables.erase(Key{type, std::string(name)}) > 0;
}

bool DataTableManager::HasDataTable(std::string_view rowTypeName, std::string_view name) const {
    return GetDataTable(rowTypeName, name) != nullptr;
}

DataTableBase* DataTableManager::GetDataTable(std::string_view rowTypeName, std::string_view name) const {
    const auto* entry = m_Registry.Find(rowTypeName);
    return entry ? Find(entry->rowType, name) : nullptr;
}

DataTableBase* DataTableManager::CreateDataTable(std::string_view rowTypeName, std::string_view name) {
    const auto* entry = m_Registry.Find(rowTypeName);
    if (!entry) {
        Engine::Log::Error(
            Engine::Str("Can not create data table: no row class '", rowTypeName, "' is registered."));
        return nullptr;
    }
    return Insert(entry->createTable(name));
}

bool DataTableManager::DestroyDataTable(std::string_view rowTypeName, std::string_view name) {
    const auto* entry = m_Registry.Find(rowTypeName);
    return entry && Erase(entry->rowType, name);
}

bool DataTableManager::DestroyDataTable(const DataTableBase* table) {
    if (!table) return false;
    auto it = m_Tables.find(Key{table->RowType(), table->Name()});
    if (it == m_Tables.end() || it->second.get() != table) return false;
    m_Tables.erase(it);
    return true;
}

LoadResult DataTableManager::Load(std::unique_ptr<DataTableBase> table, std::string_view assetName,
                                  Content content) {
    std::string fullName = table->FullName();
    DataTableBase* created = Insert(std::move(table));
    if (!created) return LoadResult::Failure(Engine::Str("data table '", fullName, "' already exists"));
    LoadResult result = std::visit([&](auto data) { return created->ParseData(data, assetName); }, content);
    if (!result) DestroyDataTable(created);
    return result;
}

LoadResult DataTableManager::LoadByName(std::string_view rowTypeName, std::string_view name,
                                        std::string_view assetName, Content content) {
    const auto* entry = m_Registry.Find(rowTypeName);
    if (!entry) {
        std::string reason = Engine::Str("no row class '", rowTypeName, "' is registered");
        Engine::Log::Error(Engine::Str("Data table from '", assetName, "' failed to load: ", reason));
        return LoadResult::Failure(reason);
    }
    return Load(entry->createTable(name), assetName, content);
}

LoadResult DataTableManager::LoadDataTable(std::string_view rowTypeName, std::string_view name,
                                           std::string_view assetName, std::string_view text) {
    return LoadByName(rowTypeName, name, assetName, text);
}

LoadResult DataTableManager::LoadDataTable(std::string_view rowTypeName, std::string_view name,
                                           std::string_view assetName, std::span<const uint8_t> bytes) {
    return LoadByName(rowTypeName, name, assetName, bytes);
}

}  // namespace Framework
