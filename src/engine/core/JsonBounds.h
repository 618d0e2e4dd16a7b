#pragma once
// Bounds for outside JSON (a data file, a saved record, a server's answer) before anything is built
// from it: its size, how deep it nests and how many values it holds, and, for files that fill
// fields of 32 bits, that every number is such an integer. A text past them is unusable, as a text
// that does not parse is: the copies and dumps of a deep value recurse, and a huge one costs memory
// for nothing.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct JsonBounds {
    size_t maxBytes = 1 << 20;
    int maxDepth = 16;
    size_t maxValues = 100000;
    bool int32Only = false;

    // Empty when the text keeps the bounds (or does not parse: the parser says why); else why not.
    std::string Check(std::string_view text) const;
    // The parsed value; a discarded one when the text is past a bound or does not parse, with the
    // reason in `why`.
    nlohmann::json Parse(std::string_view text, std::string* why = nullptr) const;
};

}  // namespace Engine
