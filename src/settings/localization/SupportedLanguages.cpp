/*
 * Holds the fixed table of offered languages and answers questions about it: a language's
 * position, its dictionary's name and its font. IndexOf searches the table, while FontFor has its
 * own switch, so a font change must be made in both.
 */
#include "settings/localization/SupportedLanguages.h"

namespace DrelkGame {

using Framework::Language;

// The row order is what IndexOf returns, English 0 and Thai 12. Count must match the rows: with
// too few, the rest would be zeroed rows with null pointers.
const std::array<SupportedLanguage, SupportedLanguages::Count>& SupportedLanguages::All() {
    static const std::array<SupportedLanguage, Count> list = {{
        {Language::English, "10257", ""},
        {Language::German, "10258", ""},
        {Language::French, "10264", ""},
        {Language::Russian, "10266", ""},
        {Language::Japanese, "10259", jap},
        {Language::Korean, "10260", kr},
        {Language::Spanish, "10265", ""},
        {Language::PortuguesePortugal, "10267", ""},
        {Language::Indonesian, "10263", ""},
        {Language::Vietnamese, "10261", ""},
        {Language::Turkish, "30439", ""},
        {Language::Italian, "30438", ""},
        {Language::Thai, "10262", thai},
        {Language::ChineseTraditional, "10566", ""},
        {Language::ChineseSimplified, "10565", ""},
    }};
    return list;
}

std::optional<int> SupportedLanguages::IndexOf(Language language) {
    const auto& all = All();
    for (int i = 0; i < Count; ++i)
        if (all[size_t(i)].language == language) return i;
    return std::nullopt;
}

std::string SupportedLanguages::DictionaryName(Language language) {
    return "uiText_" + std::string(Framework::LanguageName(language));
}

// Null stands here for the element's own font, where the table uses an empty string.
const char* SupportedLanguages::FontFor(Language language) {
    switch (language) {
        case Language::Thai:
            return thai;
        case Language::Japanese:
            return jap;
        case Language::Korean:
            return kr;
        default:
            return nullptr;
    }
}

}  // namespace DrelkGame
