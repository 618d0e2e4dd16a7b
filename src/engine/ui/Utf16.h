#pragma once
// UTF-8 <-> UTF-16 conversion. Texts are stored as UTF-8, but layout indices count UTF-16 units (an
// emoji above U+FFFF is two units), which is what the game's rich-text code counts in.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Malformed UTF-8 becomes U+FFFD, one unit per bad byte.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, uint32_t codePoint);
// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool IsValidUtf8(std::string_view utf8);
// The text with each malformed byte as U+FFFD, as Utf8ToUtf16 reads it.
std::string ValidUtf8(std::string_view utf8);

inline bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
// The code point starting at `i` (a lone surrogate reads as itself), and how many units it takes.
uint32_t CodePointAt(std::u16string_view s, size_t i, int* units = nullptr);

}  // namespace Engine
