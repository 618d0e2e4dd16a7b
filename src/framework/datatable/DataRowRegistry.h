#pragma once
// Row-class name -> table factory. The game registers each of its row classes ("DRTasks", ...) at
// start; the table manager and the table compiler create tables by that name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/datatable/DataTable.h"

namespace Framework {

class DataRowRegistry {
  public:
    using TableFactory = std::function<std::unique_ptr<DataTableBase>(std::string_view name)>;
    struct Entry {
        std::string rowTypeName;
        std::type_index rowType;
        TableFactory createTable;
    };

    // The registry the game fills and the table manager uses unless given another.
    static DataRowRegistry& Global();

    template <class T>
    void Register(std::string_view rowTypeName) {
        std::string typeName(rowTypeName);
        Add(Entry{typeName, typeid(T), [typeName](std::string_view name) -> std::unique_ptr<DataTableBase> {
                      return std::make_unique<DataTable<T>>(typeName, std::string(name));
                  }});
    }

    bool Has(std::string_view rowTypeName) const { return Find(rowTypeName) != nullptr; }
    const Entry* Find(std::string_view rowTypeName) const;
    const Entry* Find(std::type_index rowType) const;
    // The registered names, sorted.
    std::vector<std::string> RowTypeNames() const;
    void Clear() { m_Entries.clear(); }

  private:
    void Add(Entry entry);

    std::map<std::string, Entry, std::less<>> m_Entries;
};

}  // namespace Framework
