#pragma once
// The dictionary text format:
//   - UTF-8, one entry a line (LF, CR or CR LF); the first line is a header and is skipped;
//   - each further line is trimmed and cut at "|": field 1 the key, field 2 the value, further
//     fields ignored (so a value holds no "|");
//   - the key is a 32-bit decimal integer of at least 1 (blanks allowed around it; not a number
//     reads as 0), stored under its decimal form, so "007" is key "7";
//   - the value is trimmed and each backslash-n pair becomes a line break; it may be empty.
// A line with fewer than 2 fields or a key below 1 is logged and skipped; a key seen before stops
// the parse and refuses the file. A file past the size or row bounds of DictionaryBounds is refused
// before anything is added; a text past its length bound skips its line.
#include <string>
#include <string_view>
#include <utility>

#include "framework/localization/DictionaryParser.h"

namespace Framework {

class DefaultDictionaryParser : public DictionaryParser {
  public:
    // `logTag` starts each logged line, so a game reader built on this one can keep its own texts.
    explicit DefaultDictionaryParser(std::string logTag = "DefaultDictionaryParser.ParseDictionary()")
        : m_LogTag(std::move(logTag)) {}

    bool ParseDictionary(std::string_view text, LocalizationManager& dictionary, std::string& error) override;

  private:
    std::string m_LogTag;
};

}  // namespace Framework
