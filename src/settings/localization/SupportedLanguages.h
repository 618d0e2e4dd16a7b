#pragma once
// The 15 languages the game offers, in the language panel's order: the language, the dictionary
// key of its own name, and the font its label is drawn in ("" for the template's).
#include <array>
#include <optional>
#include <string>

#include "framework/localization/Language.h"

namespace DrelkGame {

struct SupportedLanguage {
    Framework::Language language;
    const char* nameKey;
    const char* font;
};

class SupportedLanguages {
  public:
    static constexpr int Count = 15;
    // The fonts of the scripts DejaVu does not draw well bold (the font list maps these names).
    static constexpr const char* thai = "Fonts/Mali-Bold";
    static constexpr const char* jap = "Fonts/ZenMaruGothic-Black";
    static constexpr const char* kr = "Fonts/NotoSansKR-Black";

    static const std::array<SupportedLanguage, Count>& All();
    static std::optional<int> IndexOf(Framework::Language language);
    static bool IsSupported(Framework::Language language) { return IndexOf(language).has_value(); }
    // "uiText_Korean"
    static std::string DictionaryName(Framework::Language language);
    // The font for texts of that language (thai, jap, kr), or nullptr for the element's own.
    static const char* FontFor(Framework::Language language);
};

}  // namespace DrelkGame
