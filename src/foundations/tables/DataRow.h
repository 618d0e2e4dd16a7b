#pragma once
// CRTP base that implements every row operation from one column list. A row class declares
//   template <class Self, class V> static void Columns(Self& self, V& v);
// calling v("Name", self.m_Name) once per column, "Id" first, in file order, and defines it in its
// own source file next to the explicit instantiation `template class DataRow<DRxxx>;` (the
// operations are defined in DataRowColumns.h, which only those sources include). A class with
// numbered column groups also defines BuildGroups(), run after every read.
#include "foundations/tables/GameDataRow.h"

namespace DrelkGame {

template <class Derived>
class DataRow : public GameDataRow {
  public:
    bool ParseDataRow(Framework::TextRowReader& row) override;
    bool ParseDataRow(Framework::ByteRowReader& row) override;
    bool WriteDataRow(Framework::ByteRowWriter& row) const override;

    std::vector<std::string_view> ColumnNames() const override;
    std::vector<std::string_view> ColumnKinds() const override;
    nlohmann::ordered_json ToJson() const override;
    void ReadText(Framework::TextRowReader& row, size_t& cell) override;

  protected:
    // Classes without groups keep this; the others hide it with their own.
    void BuildGroups() {}
};

}  // namespace DrelkGame
