/*
 * Converts between Language values and their stored names through one table indexed by the enum's
 * number, so both directions agree as long as table and enum keep the same order.
 */
#include "framework/localization/Language.h"

#include <array>

namespace Framework {

namespace {

// English is 14 in the enum and so must be entry 14 here, counting from 0.
constexpr std::array<std::string_view, LanguageCount> kNames = {
    "Unspecified",
    "Afrikaans",
    "Albanian",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "ChineseSimplified",
    "ChineseTraditional",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "Georgian",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Macedonian",
    "Malayalam",
    "Norwegian",
    "Persian",
    "Polish",
    "PortugueseBrazil",
    "PortuguesePortugal",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "SerbianCyrillic",
    "SerbianLatin",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
};

// Ties the count to the last enum value, but does not compare the names or their order.
static_assert(static_cast<int>(Language::Vietnamese) + 1 == LanguageCount);

}  // namespace

std::string_view LanguageName(Language language) {
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

// "Unspecified" is a name like the others and gives Language::Unspecified; nullopt means that no
// entry matched.
std::optional<Language> ParseLanguage(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Language>(i);
    }
    return std::nullopt;
}

}  // namespace Framework
