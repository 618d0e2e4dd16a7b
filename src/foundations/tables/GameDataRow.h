#pragma once
// Base of the game's row classes. On top of the framework's row contract (id, reading either form,
// writing the byte form) a game row can describe itself: its column names and kinds in file order
// and its values as JSON. The table tool and the tests use these; the game itself never needs them.
#include <cstddef>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/datatable/DataRowBase.h"

namespace DrelkGame {

class GameDataRow : public Framework::DataRowBase {
  public:
    // "Id" first, then every column in file order.
    virtual std::vector<std::string_view> ColumnNames() const = 0;
    // The kind of each column, as the header line of a text table writes it: int, string, bool,
    // float, double, Vector2, Vector3, Color32, int[].
    virtual std::vector<std::string_view> ColumnKinds() const = 0;
    // One object, every column by name in file order.
    virtual nlohmann::ordered_json ToJson() const = 0;
    // Reads one text row like ParseDataRow; `cell` is left on the index of the cell being read, so
    // a caller that catches the error knows which cell failed.
    virtual void ReadText(Framework::TextRowReader& row, size_t& cell) = 0;
};

}  // namespace DrelkGame
