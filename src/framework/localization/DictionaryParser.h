#pragma once
// Turns one dictionary file into entries of a LocalizationManager. The game can plug its own reader
// (LocalizationManager::SetDictionaryParser); DefaultDictionaryParser reads the usual text format.
#include <string>
#include <string_view>

namespace Framework {

class LocalizationManager;

class DictionaryParser {
  public:
    virtual ~DictionaryParser() = default;
    // Adds the file's entries to `dictionary`. False refuses the file, with `error` saying why; the
    // entries added before the failure stay.
    virtual bool ParseDictionary(std::string_view text, LocalizationManager& dictionary,
                                 std::string& error) = 0;
};

}  // namespace Framework
