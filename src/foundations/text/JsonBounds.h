#pragma once
// Bounds for a JSON data file before anything is built from it: its size, how deep it nests, how
// many values it holds, and that every number is an integer of 32 bits (the fields such files
// fill). A file past them is unusable, as a file that does not parse is.
#include <cstddef>
#include <string>
#include <string_view>

namespace DrelkGame {

struct JsonBounds {
    size_t maxBytes = 1 << 20;
    int maxDepth = 16;
    size_t maxValues = 100000;

    // Empty when the text keeps the bounds (or does not parse: the parser says why); else why not.
    std::string Check(std::string_view text) const;
};

}  // namespace DrelkGame
