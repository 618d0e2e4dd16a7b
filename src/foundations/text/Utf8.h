#pragma once
// Minimal UTF-8 walking for the text helpers: the game's texts are Chinese and emoji, so
// "a character" means a code point, never a byte. Invalid bytes are read one at a time as values
// above the Unicode range, so they never match a real character and are kept as they were.
#include <cstddef>
#include <string>
#include <string_view>

namespace DrelkGame::Utf8 {

inline constexpr char32_t kInvalidBase = 0x110000;

// The code point at `pos` and its byte length (at least 1).
char32_t Decode(std::string_view s, size_t pos, size_t& length);
// UTF-8 of a code point; U+FFFD for surrogates and values beyond U+10FFFF.
std::string Encode(char32_t codePoint);
// Whether the code point is white space in the Unicode sense.
bool IsWhiteSpace(char32_t c);
// `s` without white space at either end.
std::string_view Trim(std::string_view s);

}  // namespace DrelkGame::Utf8
