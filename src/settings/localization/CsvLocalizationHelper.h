#pragma once
// The game's dictionary reader: "Key|Value" lines after a header line. A malformed line (no "|",
// a key below 1 or not a number) is logged and skipped. A key written twice is logged and its
// first value kept, so one stray line cannot blank every text after it. The whole file is read
// into a table of its own first and replaces the dictionary only when it reads: a file that is not
// UTF-8 or past the bounds of DictionaryBounds is refused and leaves the dictionary (and so the
// language shown) as it was; a text past its length bound skips its line.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/localization/DictionaryParser.h"

namespace DrelkGame {

class CsvLocalizationHelper : public Framework::DictionaryParser {
  public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    bool ParseDictionary(std::string_view dictionaryData, Framework::LocalizationManager& dictionary,
                         std::string& error) override;

    // The entries of a file in file order (first value of a repeated key); false with `error` for
    // a file that is not UTF-8 or past the file bounds.
    static bool ParseEntries(std::string_view dictionaryData, Entries& entries, std::string& error);
    static bool IsUtf8(std::string_view text);
};

}  // namespace DrelkGame
