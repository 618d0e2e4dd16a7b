#include "framework/datatable/DataRowRegistry.h"

#include "engine/log/Log.h"

namespace Framework {

DataRowRegistry& DataRowRegistry::Global() {
    static DataRowRegistry registry;
    return registry;
}

void DataRowRegistry::Add(Entry entry) {
    auto it = m_Entries.find(entry.rowTypeName);
    if (it != m_Entries.end()) {
        Engine::Log::Warning(
            Engine::Str("Row class '", entry.rowTypeName, "' is registered again; the new one wins."));
        it->second = std::move(entry);
        return;
    }
    std::string key = entry.rowTypeName;
    m_Entries.emplace(std::move(key), std::move(entry));
}

const DataRowRegistry::Entry* DataRowRegistry::Find(std::string_view rowTypeName) const {
    auto it = m_Entries.find(rowTypeName);
    return it == m_Entries.end() ? nullptr : &it->second;
}

const DataRowRegistry::Entry* DataRowRegistry::Find(std::type_index rowType) const {
    for (const auto& [name, entry] : m_Entries) {
        if (entry.rowType == rowType) return &entry;
    }
    return nullptr;
}

std::vector<std::string> DataRowRegistry::RowTypeNames() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : m_Entries) out.push_back(name);
    return out;
}

}  // namespace Framework
