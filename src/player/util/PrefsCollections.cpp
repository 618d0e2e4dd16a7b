/*
 * Stores a list of strings in one preference and reads it back. Saving quotes the items that would
 * confuse the comma form and joins them; loading splits on commas and undoes the quoting. Quote
 * and Unquote must stay exact inverses, or stored lists change on each round trip.
 */
#include "player/util/PrefsCollections.h"

#include "engine/io/Preferences.h"
#include "foundations/text/StringUtility.h"

namespace DrelkGame {

namespace {

// Items that the comma list would split or mistake are written in double quotes, with their own
// quotes doubled; the comma tokeniser keeps a quoted part together.
bool NeedsQuotes(const std::string& item) {
    // An item equal to the sentinel is quoted too, so a list holding just that text is not read
    // back as empty.
    return item.find_first_of(",\"") != std::string::npos || item == PrefsCollections::EmptySentinel;
}

std::string Quote(const std::string& item) {
    std::string out = "\"";
    for (char c : item) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

// Reverses Quote: "a""b" with its outer quotes becomes a"b. A token not wrapped in quotes is
// returned as it is.
std::string Unquote(const std::string& token) {
    if (token.size() < 2 || token.front() != '"' || token.back() != '"') return token;
    std::string out;
    for (size_t i = 1; i + 1 < token.size(); ++i) {
        out += token[i];
        // Skips the second quote of a doubled pair; the i + 2 bound keeps the closing quote from
        // being taken as that second half.
        if (token[i] == '"' && i + 2 < token.size() && token[i + 1] == '"') ++i;
    }
    return out;
}

}  // namespace

std::vector<std::string> PrefsCollections::LoadStringList(const std::string& key,
                                                          std::vector<std::string> defaultList) {
    if (!Engine::Preferences::HasKey(key)) return defaultList;
    const std::string stored = Engine::Preferences::GetString(key, "");
    if (stored == EmptySentinel) return {};
    std::vector<std::string> items = StringUtility::SplitCommaList(stored);
    for (std::string& item : items) item = Unquote(item);
    return items;
}

void PrefsCollections::SaveStringCollection(const std::string& key,
                                            const std::vector<std::string>* collection) {
    if (!collection || collection->empty()) {
        Engine::Preferences::SetString(key, EmptySentinel);
        return;
    }
    std::vector<std::string> items;
    items.reserve(collection->size());
    for (const std::string& item : *collection) items.push_back(NeedsQuotes(item) ? Quote(item) : item);
    Engine::Preferences::SetString(key, StringUtility::JoinWithComma(items));
}

}  // namespace DrelkGame
