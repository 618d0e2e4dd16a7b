/*
 * Refuses oversized dictionary text, testing the cheap byte count before walking the lines.
 */
#include "framework/localization/DictionaryBounds.h"

#include "engine/log/Log.h"
#include "framework/datatable/TextLines.h"

namespace Framework {

std::string DictionaryBounds::Check(std::string_view text) {
    if (text.size() > kMaxBytes)
        return Engine::Str("the file is ", text.size(), " bytes long, more than ", kMaxBytes);
    int rows = 0;
    // The walk ends at row 50001, enough to prove the excess; exactly 50000 rows, header included,
    // pass.
    ForEachLine(text, [&](std::string_view, int number) {
        rows = number;
        return rows <= kMaxRows;
    });
    if (rows > kMaxRows) return Engine::Str("the file has more than ", kMaxRows, " rows");
    return {};
}

}  // namespace Framework
