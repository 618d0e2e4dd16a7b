/*
 * Fills a LocalizationManager from dictionary text in one pass. The bounds check runs first, so an
 * oversized file adds nothing. Each line after the header is then cut, checked and handed to
 * AddRawString. The line callback returns true to go on, also after a bad line, and false to end
 * the walk at a duplicate key.
 */
#include "framework/localization/DefaultDictionaryParser.h"

#include <vector>

#include "engine/log/Log.h"
#include "framework/datatable/TextLines.h"
#include "framework/datatable/TextValueParser.h"
#include "framework/localization/DictionaryBounds.h"
#include "framework/localization/LocalizationManager.h"

namespace Framework {

namespace {

// There is no escape for the backslash itself: any backslash not followed by n is copied as it
// stands, also at the end of the value.
std::string UnescapeLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

}  // namespace

bool DefaultDictionaryParser::ParseDictionary(std::string_view text, LocalizationManager& dictionary,
                                              std::string& error) {
    error = DictionaryBounds::Check(text);
    if (!error.empty()) return false;
    bool ok = true;
    ForEachLine(text, [&](std::string_view rawLine, int number) {
        if (number == 1) return true;
        std::string_view line = TextValueParser::TrimBlanks(rawLine);
        std::vector<std::string_view> fields;
        size_t pos = 0;
        // "7|Hi|x" gives "7" and "Hi" and the rest is never cut. "7|" still gives two fields, the
        // second empty, while an empty line gives one and is logged.
        while (fields.size() < 2) {
            size_t sep = line.find('|', pos);
            fields.push_back(line.substr(pos, sep == std::string_view::npos ? sep : sep - pos));
            if (sep == std::string_view::npos) break;
            pos = sep + 1;
        }
        if (fields.size() < 2) {
            Engine::Log::Error(Engine::Str(m_LogTag, " ERROR, why length < 2, length = ", fields.size()));
            return true;
        }
        int32_t key = TextValueParser::ParseInt32(fields[0]).value_or(0);
        if (key < 1) {
            Engine::Log::Error(Engine::Str(m_LogTag, " ERROR, why key <=0,key=", key));
            return true;
        }
        // Measured on the raw field, before trimming and unescaping; exactly 8192 bytes still
        // pass.
        if (fields[1].size() > DictionaryBounds::kMaxTextBytes) {
            Engine::Log::Error(Engine::Str(m_LogTag, " ERROR, line ", number, ": the text is ",
                                           fields[1].size(), " bytes long, more than ",
                                           DictionaryBounds::kMaxTextBytes));
            return true;
        }
        std::string keyText = std::to_string(key);
        // The key is at least "1" and so never empty, which leaves a duplicate as the one reason
        // for false. Entries from files loaded earlier count too. Trimming comes before
        // unescaping, so line breaks written at either end of a value survive.
        if (!dictionary.AddRawString(keyText, UnescapeLineBreaks(TextValueParser::TrimBlanks(fields[1])))) {
            error = Engine::Str("line ", number, ": key ", keyText, " is already in the dictionary");
            ok = false;
            return false;
        }
        return true;
    });
    return ok;
}

}  // namespace Framework
