#pragma once
// What a dictionary file is held to before it is read (a language may come with a resource update).
// Past the size or the row count the whole file is refused and the texts shown stay as they were; a
// text past its length is logged and its line skipped, like any other bad line.
//   bytes of the file   4 MB     (a shipped language is under 50 KB)
//   rows                50000    (705 today)
//   bytes of one text   8192     (the longest shipped text is under 500 bytes)
//   key                 1 to 2147483647, else the line is skipped
#include <cstddef>
#include <string>
#include <string_view>

namespace Framework {

struct DictionaryBounds {
    static constexpr size_t kMaxBytes = 4 << 20;
    static constexpr int kMaxRows = 50000;
    static constexpr size_t kMaxTextBytes = 8192;

    // Empty when the file keeps the size and row bounds; else why not.
    static std::string Check(std::string_view text);
};

}  // namespace Framework
