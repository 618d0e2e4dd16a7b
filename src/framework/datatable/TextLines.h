#pragma once
// Line splitting shared by the text forms of tables, configs and dictionaries: a line ends at LF, CR
// or CR LF, a leading UTF-8 byte-order mark is dropped, and a final line break does not make an
// extra empty line (empty lines in the middle are reported).
#include <string_view>

namespace Framework {

// Calls f(line, lineNumber) for each line, numbered from 1; stops early when f returns false.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
        ++lineNumber;
        if (!f(line, lineNumber)) return;
        if (end == std::string_view::npos) return;
        pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

}  // namespace Framework
