/*
 * Converts between UTF-8 bytes and code points one character at a time. Decode sets the length by
 * which a caller moves on, and as it is at least 1 even for a bad byte, loops built on it, such as
 * those in Trim, come to an end.
 */
#include "foundations/text/Utf8.h"

namespace DrelkGame::Utf8 {

// The caller must keep pos below s.size(), as the first byte is read unchecked.
char32_t Decode(std::string_view s, size_t pos, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    // Set before any return, so a broken sequence uses up only its first byte and reading resumes
    // at the next one.
    length = 1;
    if (b0 < 0x80) return b0;
    size_t need;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
    } else {
        return kInvalidBase + b0;
    }
    // pos + need is the index of the last byte the sequence needs.
    if (pos + need >= s.size()) return kInvalidBase + b0;  // cut short
    for (size_t i = 1; i <= need; ++i) {
        unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return kInvalidBase + b0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value for each count of following bytes; it rejects overlong forms: C0 AF would
    // give 0x2F, below 0x80.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalidBase + b0;
    length = need + 1;
    return cp;
}

std::string Encode(char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string_view Trim(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size()) {
        size_t len;
        if (!IsWhiteSpace(Decode(s, begin, len))) break;
        begin += len;
    }
    // UTF-8 is decoded forward only, so the end is found by remembering where the last non-blank
    // character stopped.
    size_t end = begin;  // end of the last non-blank character
    for (size_t pos = begin; pos < s.size();) {
        size_t len;
        char32_t c = Decode(s, pos, len);
        pos += len;
        if (!IsWhiteSpace(c)) end = pos;
    }
    return s.substr(begin, end - begin);
}

}  // namespace DrelkGame::Utf8
