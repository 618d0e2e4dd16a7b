/*
 * Converts between UTF-8 and UTF-16, putting U+FFFD in place of bad input instead of failing.
 * Utf8ToUtf16 checks each sequence and writes it through AppendUnit; Utf16ToUtf8 reads with
 * CodePointAt and writes with AppendUtf8. IsValidUtf8 applies the same checks without output, so
 * ValidUtf8 makes the round trip only for malformed text.
 */
#include "engine/ui/Utf16.h"

namespace Engine {

namespace {
void AppendUnit(std::u16string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
        // give 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}
}  // namespace

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // The smallest code point each length may carry, which rejects overlong forms: C0 80
        // decodes to 0, below 0x80.
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the bytes after it are read afresh: E2 82 41 gives
            // U+FFFD twice, then "A".
            ++i;
            continue;
        }
        AppendUnit(out, cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 4;
        // The last byte, at i + n, must lie inside the text; for a single byte the added 1 keeps
        // the length test from ever firing.
        if (n == 4 || i + n >= s.size() + (n == 0 ? 1 : 0)) return false;  // a bad lead byte, or cut short
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1Fu) : n == 2 ? (c & 0x0Fu) : (c & 0x07u);
        for (size_t k = 1; k <= n; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

std::string ValidUtf8(std::string_view s) {
    return IsValidUtf8(s) ? std::string(s) : Utf16ToUtf8(Utf8ToUtf16(s));
}

// Does not check for surrogates or the upper limit; that is up to the caller. U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// `i` must be below s.size(). D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600, in two units.
uint32_t CodePointAt(std::u16string_view s, size_t i, int* units) {
    char16_t c = s[i];
    if (IsHighSurrogate(c) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
        if (units) *units = 2;
        return 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) +
               (static_cast<uint32_t>(s[i + 1]) - 0xDC00);
    }
    if (units) *units = 1;
    return c;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        int n = 1;
        uint32_t cp = CodePointAt(s, i, &n);
        // Proper pairs were joined above, so a value in this range is a lone surrogate.
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
        AppendUtf8(out, cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

}  // namespace Engine
