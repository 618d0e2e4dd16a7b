#pragma once
// Whole table files for the table tool and the tests: the text form read with the position of the
// first bad cell, the byte form written from rows, and either form read back as JSON rows through
// the framework's own table reader (the path the game loads by).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "player/tables/GameDataRow.h"
#include "player/tables/GameTables.h"

namespace DrelkGame {

struct TableFileError {
    int line = 0;    // from 1; 0 when the error has no line (the byte form)
    int column = 0;  // from 1, in bytes of the line
    std::string message;
};

class TableFile {
  public:
    using Rows = std::vector<std::unique_ptr<GameDataRow>>;
    using JsonRows = std::vector<nlohmann::ordered_json>;

    // A byte table starts with its 4-byte pool offset (at least 4, high byte 0); a shorter file
    // is a cut byte table when it holds a control byte. Anything else is read as text, where a
    // NUL byte is an error at its line and column, and a header line ("#|Id|...") must name the
    // row class's columns.
    static bool IsByteForm(std::span<const uint8_t> content);

    // The text form, as the framework splits it (lines at CR, LF or CR LF; empty and "#" lines
    // skipped). Stops at the first row that fails, or whose id is already taken.
    static std::optional<TableFileError> ReadText(const GameRowClass& rowClass, std::string_view text,
                                                  Rows& rows);

    static std::vector<uint8_t> WriteBytes(const Rows& rows);

    // Either form (sniffed) to one JSON object a row, in file order.
    static std::optional<TableFileError> Dump(const GameRowClass& rowClass, std::span<const uint8_t> content,
                                              JsonRows& rows);

    // Text form to byte form. The bytes are read back through the framework and must give the same
    // rows, so whatever the build writes is known to load.
    static std::optional<TableFileError> Compile(const GameRowClass& rowClass, std::string_view text,
                                                 std::vector<uint8_t>& bytes);

    // Reads the byte form through the framework's table of this class.
    static std::optional<TableFileError> ReadBytes(const GameRowClass& rowClass,
                                                   std::span<const uint8_t> bytes, JsonRows& rows);
};

}  // namespace DrelkGame
