/*
 * Turns the text of a dictionary file into key and value pairs and loads them into the
 * localization manager. ParseDictionary passes the text to ParseEntries, which checks the file as
 * a whole first and then collects its good lines one by one. The manager is emptied only after
 * that has succeeded. Nothing is kept between calls.
 */
#include "settings/localization/CsvLocalizationHelper.h"

#include <unordered_set>

#include "engine/log/Log.h"
#include "framework/datatable/TextLines.h"
#include "framework/datatable/TextValueParser.h"
#include "framework/localization/DictionaryBounds.h"
#include "framework/localization/LocalizationManager.h"

namespace DrelkGame {

namespace {

constexpr const char* kTag = "CsvLocalizationHelper.ParseDictionary()";

// Trims the field and turns a typed backslash followed by n into one newline, so the four
// characters a\nb become three. Any other backslash is copied as it stands, including one at the
// very end.
std::string Value(std::string_view field) {
    field = Framework::TextValueParser::TrimBlanks(field);
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

}  // namespace

bool CsvLocalizationHelper::IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; 9 marks a byte that cannot lead.
        // For E2 82 AC extra is 2, the lead gives 2, and the two steps below make 0x82 and then
        // 0x20AC.
        size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 9;
        // C0 and C1 could only start overlong forms. The length test keeps the loop below from
        // reading past the end of a cut sequence.
        if (extra == 9 || (extra == 1 && c < 0xC2) || (extra > 0 && i + extra >= text.size())) return false;
        uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k) {
            auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Refuses overlong three and four byte forms, the surrogate range and codes above
        // 0x10FFFF.
        if ((extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (extra == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

bool CsvLocalizationHelper::ParseEntries(std::string_view dictionaryData, Entries& entries,
                                         std::string& error) {
    error = Framework::DictionaryBounds::Check(dictionaryData);
    if (error.empty() && !IsUtf8(dictionaryData)) error = "the file is not UTF-8 text";
    if (!error.empty()) {
        Engine::Log::Error(Engine::Str(kTag, " ERROR, ", error));
        return false;
    }
    std::unordered_set<std::string> seen;
    Framework::ForEachLine(dictionaryData, [&](std::string_view rawLine, int number) {
        if (number == 1) return true;
        std::string_view line = Framework::TextValueParser::TrimBlanks(rawLine);
        size_t sep = line.find('|');
        if (sep == std::string_view::npos) {
            Engine::Log::Error(Engine::Str(kTag, " ERROR, why length < 2, length = 1"));
            return true;
        }
        std::string_view keyField = line.substr(0, sep);
        std::string_view rest = line.substr(sep + 1);
        // Only the second column counts: "5|Hi|note" gives "Hi".
        std::string_view valueField = rest.substr(0, rest.find('|'));
        // A key that does not parse becomes 0 and so falls into the same refusal as a key below 1.
        int32_t key = Framework::TextValueParser::ParseInt32(keyField).value_or(0);
        if (key < 1) {
            Engine::Log::Error(Engine::Str(kTag, " ERROR, why key <=0,key=", key));
            return true;
        }
        if (valueField.size() > Framework::DictionaryBounds::kMaxTextBytes) {
            Engine::Log::Error(Engine::Str(kTag, " ERROR, line ", number, ": the text is ", valueField.size(),
                                           " bytes long, more than ",
                                           Framework::DictionaryBounds::kMaxTextBytes));
            return true;
        }
        std::string keyText = std::to_string(key);
        // The key is recorded only after the length check, so a line skipped for its length does
        // not block a later line with the same key.
        if (!seen.insert(keyText).second) {
            Engine::Log::Error(Engine::Str(kTag, " ERROR, line ", number, ": key ", keyText,
                                           " is already in the dictionary; its first value is kept"));
            return true;
        }
        entries.emplace_back(std::move(keyText), Value(valueField));
        return true;
    });
    return true;
}

bool CsvLocalizationHelper::ParseDictionary(std::string_view dictionaryData,
                                            Framework::LocalizationManager& dictionary, std::string& error) {
    Entries entries;
    if (!ParseEntries(dictionaryData, entries, error)) return false;
    dictionary.RemoveAllRawStrings();
    for (const auto& [key, value] : entries) dictionary.AddRawString(key, value);
    return true;
}

}  // namespace DrelkGame
