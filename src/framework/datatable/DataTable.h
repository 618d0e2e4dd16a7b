#pragma once
// A loaded table of one row class. Rows keep the file's order (whole-table listings and first-match
// searches follow it) and are found by id in constant time through a hash index.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "framework/datatable/DataFormatError.h"
#include "framework/datatable/DataTableBase.h"

namespace Framework {

template <class T>
class DataTable final : public DataTableBase {
    static_assert(std::is_base_of_v<DataRowBase, T>, "a table row derives from Framework::DataRowBase");
    static_assert(std::is_default_constructible_v<T> && std::is_move_constructible_v<T>,
                  "a table row is created empty and then reads itself");

  public:
    explicit DataTable(std::string rowTypeName, std::string name = {})
        : DataTableBase(typeid(T), std::move(rowTypeName), std::move(name)) {}

    size_t Count() const override { return m_Rows.size(); }
    bool HasDataRow(int32_t id) const override { return m_Index.contains(id); }

    // The row with this id, or nullptr.
    const T* GetDataRow(int32_t id) const {
        auto it = m_Index.find(id);
        return it == m_Index.end() ? nullptr : &m_Rows[it->second];
    }

    // The first row, in file order, for which pred(row) holds; nullptr when none does.
    template <class Pred>
    requires std::predicate<Pred&, const T&>
    const T* GetDataRow(Pred&& pred) const {
        for (const T& row : m_Rows) {
            if (pred(row)) return &row;
        }
        return nullptr;
    }

    // Every row for which pred(row) holds, in file order.
    template <class Pred>
    requires std::predicate<Pred&, const T&> std::vector<const T*> GetDataRows(Pred&& pred)
    const {
        std::vector<const T*> out;
        for (const T& row : m_Rows) {
            if (pred(row)) out.push_back(&row);
        }
        return out;
    }

    std::vector<const T*> GetAllDataRows() const {
        std::vector<const T*> out;
        out.reserve(m_Rows.size());
        for (const T& row : m_Rows) out.push_back(&row);
        return out;
    }

    // Allocation-free iteration in file order.
    std::span<const T> Rows() const { return m_Rows; }
    auto begin() const { return m_Rows.cbegin(); }
    auto end() const { return m_Rows.cend(); }

    const DataRowBase* GetDataRowBase(int32_t id) const override { return GetDataRow(id); }
    const DataRowBase* GetDataRowBaseAt(size_t index) const override {
        return index < m_Rows.size() ? &m_Rows[index] : nullptr;
    }
    void RemoveAllDataRows() override {
        m_Rows.clear();
        m_Index.clear();
    }

  protected:
    void BeginStaging(size_t capacity) override {
        m_Staged.clear();
        m_StagedIndex.clear();
        m_Staged.reserve(capacity);
        m_StagedIndex.reserve(capacity);
    }
    DataRowBase& StageRow() override { return m_Staged.emplace_back(); }
    void AcceptStagedRow() override {
        int32_t id = m_Staged.back().Id();
        if (!m_StagedIndex.emplace(id, static_cast<uint32_t>(m_Staged.size() - 1)).second) {
            throw DataFormatError(Engine::Str("id ", id, " is already in the table"));
        }
    }
    void CommitStaging() override {
        m_Rows = std::move(m_Staged);
        m_Index = std::move(m_StagedIndex);
        DiscardStaging();
    }
    void DiscardStaging() override {
        m_Staged = {};
        m_StagedIndex = {};
    }

  private:
    std::vector<T> m_Rows;
    std::unordered_map<int32_t, uint32_t> m_Index;
    std::vector<T> m_Staged;
    std::unordered_map<int32_t, uint32_t> m_StagedIndex;
};

}  // namespace Framework
