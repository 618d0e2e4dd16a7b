/*
 * Splits one row into cells up front, then hands them out one at a time as typed values. The reads
 * share a single cursor, so callers must ask for columns in table order, and each successful call
 * uses up one cell. Typed reads go through Convert, which pairs a TextValueParser function with
 * the wording for its error; ReadString takes the cell's text directly and repairs bad UTF-8.
 */
#include "framework/datatable/TextRowReader.h"

#include "engine/log/Log.h"
#include "engine/ui/Utf16.h"
#include "framework/datatable/DataFormatError.h"
#include "framework/datatable/TextValueParser.h"

namespace Framework {

// Cells are views into rowText, so its characters must outlive the reader. For example,
// 0|12|"Bow"| gives 0, 12, Bow and an empty last cell, because a trailing separator still opens a
// cell.
TextRowReader::TextRowReader(std::string_view rowText) : m_Text(rowText) {
    size_t pos = 0;
    while (true) {
        size_t sep = rowText.find(SplitSeparator, pos);
        std::string_view cell =
            rowText.substr(pos, sep == std::string_view::npos ? std::string_view::npos : sep - pos);
        size_t b = cell.find_first_not_of(TrimSeparator);
        if (b == std::string_view::npos) {
            cell = {};
        } else {
            cell = cell.substr(b, cell.find_last_not_of(TrimSeparator) - b + 1);
        }
        m_Cells.push_back(cell);
        if (sep == std::string_view::npos) break;
        pos = sep + 1;
    }
}

std::string_view TextRowReader::ReadCell() {
    if (m_Next >= m_Cells.size()) {
        throw DataFormatError(
            Engine::Str("cell ", m_Next, " is missing (the row has ", m_Cells.size(), " cells)"));
    }
    return m_Cells[m_Next++];
}

// The index is noted before ReadCell moves the cursor, so the message names the cell that failed.
// An empty cell goes to the parser too: ReadInt32 on it throws rather than giving 0.
template <class T, class Parse>
T TextRowReader::Convert(const char* kind, Parse parse) {
    size_t index = m_Next;
    std::string_view cell = ReadCell();
    auto value = parse(cell);
    if (!value) {
        throw DataFormatError(Engine::Str("cell ", index, " '", cell, "' is not ", kind));
    }
    return *value;
}

int32_t TextRowReader::ReadInt32() {
    return Convert<int32_t>("an integer", TextValueParser::ParseInt32);
}

std::string TextRowReader::ReadString() {
    size_t index = m_Next;
    std::string_view cell = ReadCell();
    if (Engine::IsValidUtf8(cell)) return std::string(cell);
    // A text cell must be UTF-8 for the byte form, the labels and the logs; a damaged one still
    // reads, each bad byte as U+FFFD.
    Engine::Log::Warning(Engine::Str("table row '", Engine::ValidUtf8(m_Cells.size() > 1 ? m_Cells[1] : ""),
                                     "': cell ", index, " is not UTF-8; its bad bytes read as U+FFFD"));
    return Engine::ValidUtf8(cell);
}

bool TextRowReader::ReadBoolean() {
    return Convert<bool>("a boolean", TextValueParser::ParseBoolean);
}

float TextRowReader::ReadSingle() {
    return Convert<float>("a number", TextValueParser::ParseSingle);
}

double TextRowReader::ReadDouble() {
    return Convert<double>("a number", TextValueParser::ParseDouble);
}

Engine::Vector2 TextRowReader::ReadVector2() {
    return Convert<Engine::Vector2>("a vector of 2 numbers", TextValueParser::ParseVector2);
}

Engine::Vector3 TextRowReader::ReadVector3() {
    return Convert<Engine::Vector3>("a vector of 3 numbers", TextValueParser::ParseVector3);
}

Engine::Color32 TextRowReader::ReadColor32() {
    return Convert<Engine::Color32>("a colour of 4 bytes", TextValueParser::ParseColor32);
}

std::vector<int32_t> TextRowReader::ReadInt32Array() {
    return Convert<std::vector<int32_t>>("a list of integers", TextValueParser::ParseInt32Array);
}

}  // namespace Framework
