#pragma once
// The languages a device can report, numbered from 0. The numbers and names are stored (settings,
// dictionary names, image folders, server requests), so the order and spelling never change.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Framework {

enum class Language : uint8_t {
    Unspecified,
    Afrikaans,
    Albanian,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Croatian,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    Georgian,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Macedonian,
    Malayalam,
    Norwegian,
    Persian,
    Polish,
    PortugueseBrazil,
    PortuguesePortugal,
    Romanian,
    Russian,
    SerboCroatian,
    SerbianCyrillic,
    SerbianLatin,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

inline constexpr int LanguageCount = 51;

// "English" for Language::English; "Unspecified" for a value outside the list.
std::string_view LanguageName(Language language);
// The language of that exact name (case-sensitive), or nullopt.
std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace Framework
