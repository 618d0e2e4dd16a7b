/*
 * Cuts, rewrites and formats UTF-8 text, stepping through it with Utf8::Decode where a character
 * may span several bytes and byte by byte where only ASCII matters. Tokenize, which also serves
 * SplitCommaList and SplitByDelimiter, has FindDelimiterPositions collect byte offsets first and
 * then cuts between them. SplitQuoted makes its own single pass and counts quote characters
 * instead of nesting them. Float and double texts share RoundTrip, which rearranges the digits of
 * std::to_chars. The functions keep no state between calls; results are returned or written to
 * reference parameters.
 */
#include "foundations/text/StringUtility.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "foundations/text/Utf8.h"

namespace DrelkGame {
namespace {

// An invalid byte becomes an entry of its own above the Unicode range, so in a delimiter set it
// matches only the same invalid byte in the text.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t pos = 0; pos < s.size();) {
        size_t len;
        out.push_back(Utf8::Decode(s, pos, len));
        pos += len;
    }
    return out;
}

bool Contains(const std::vector<char32_t>& set, char32_t c) {
    for (char32_t x : set)
        if (x == c) return true;
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsEscapeAt(std::string_view s, size_t i) {
    // The length test comes first because the reads after it rely on it: an escape takes 10 bytes,
    // the backslash, the letter and eight digits.
    if (i + 10 > s.size() || s[i] != '\\' || (s[i + 1] != 'u' && s[i + 1] != 'U')) return false;
    for (size_t k = i + 2; k < i + 10; ++k)
        if (HexValue(s[k]) < 0) return false;
    return true;
}

// The invariant round-trip text: shortest digits, exponent form past `precision` integer digits or
// below 1e-4 (as the game's diagnostics have always shown them).
template <class F>
std::string RoundTrip(F value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision argument, to_chars gives the fewest digits that read back to the same F,
    // so a float must not be widened to double before this call: 0.1f would gain digits.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc()) return "NaN";
    std::string_view sci(buf, static_cast<size_t>(end - buf));
    bool negative = !sci.empty() && sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    size_t e = sci.find('e');
    std::string digits;
    // For 1234.5 the text is "1.2345e+03": digits becomes "12345" and exponent 3, so scale is 4
    // and the result "1234.5".
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    // Zero leaves here with its sign kept, so negative zero gives "-0".
    if (digits == "0") return out + "0";
    // The number of digits before the decimal point; zero or less means that zeros follow the
    // point first.
    int scale = exponent + 1;
    // A value whose own digits outnumber `precision` stays in plain form: the float 16777216 has 8
    // digits and scale 8, while 1E+08 has one digit and scale 9, above the limit of 7.
    int maxDigits = std::max(static_cast<int>(digits.size()), precision);
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        int a = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    // 0.0001 has exponent -4 and scale -3, so three zeros go before the "1"; 0.00001 has scale -4
    // and has already left as "1E-05".
    if (scale <= 0) return out + "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
    if (static_cast<size_t>(scale) >= digits.size())
        return out + digits + std::string(static_cast<size_t>(scale) - digits.size(), '0');
    return out + digits.substr(0, static_cast<size_t>(scale)) + "." +
           digits.substr(static_cast<size_t>(scale));
}

// A 32-bit integer with optional blanks around it and an optional sign.
bool ParseInt32(std::string_view s, int& out) {
    s = Utf8::Trim(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // One past INT_MAX is let through because -2147483648 needs that magnitude; the range test
        // after the sign is applied rejects it when positive. Stopping here also keeps a long run
        // of digits from overflowing v.
        if (v > static_cast<int64_t>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    // Written only on success, so a failing caller must set its own value, as ParseNameCount does.
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// With "," as delimiter and a pair of double quotes, the text a,"b,c",d gives offsets 1 and 7; the
// comma at 4 lies at depth 1 and is passed over. Inside a quoted part only the characters of the
// pair that opened it count, so other pairs are plain text there.
int StringUtility::FindDelimiterPositions(std::string_view s, std::string_view delimiters,
                                          std::string_view quotePairs, std::vector<int>& positionBuffer) {
    positionBuffer.clear();
    std::vector<char32_t> delims = CodePoints(delimiters);
    std::vector<char32_t> quotes = CodePoints(quotePairs);
    if (quotes.size() % 2 != 0) quotes.pop_back();  // a half pair quotes nothing
    int depth = 0;
    size_t current = 0;  // index of the opening character of the current pair
    for (size_t pos = 0; pos < s.size();) {
        size_t len;
        char32_t c = Utf8::Decode(s, pos, len);
        if (depth == 0) {
            // Delimiters are tested before quotes, so a character in both sets cuts and never
            // opens a quoted part.
            if (Contains(delims, c)) {
                positionBuffer.push_back(static_cast<int>(pos));
            } else {
                for (size_t q = 0; q < quotes.size(); q += 2) {
                    if (quotes[q] == c) {
                        depth = 1;
                        current = q;
                        break;
                    }
                }
            }
        } else if (c == quotes[current + 1]) {
            // Closing is tested before opening: when both characters of a pair are the same, the
            // second one must end the part, and in the other order depth would only grow.
            --depth;
        } else if (c == quotes[current]) {
            ++depth;
        }
        pos += len;
    }
    return static_cast<int>(positionBuffer.size());
}

StringUtility::TokenList StringUtility::Tokenize(Text s, std::string_view delimiters, bool trimTokens,
                                                 bool ignoreEmptyTokens, Text quotePairs) {
    TokenList tokens;
    if (!s) return tokens;
    // This path skips both flags, so an empty text gives one empty token even with
    // ignoreEmptyTokens.
    if (delimiters.empty()) {
        tokens.emplace_back(*s);
        return tokens;
    }
    std::vector<int> positions;
    FindDelimiterPositions(*s, delimiters, quotePairs.value_or(std::string_view()), positions);
    auto add = [&](std::string_view token) {
        // Trimming comes before the empty test, so with both flags set a token of blanks is
        // dropped too.
        if (trimTokens) token = Utf8::Trim(token);
        if (ignoreEmptyTokens && token.empty()) return;
        tokens.emplace_back(token);
    };
    size_t start = 0;
    for (int p : positions) {
        size_t pos = static_cast<size_t>(p);
        add(s->substr(start, pos - start));
        size_t len;
        // Decoded again only for its length: the positions hold where a delimiter starts, and it
        // may be several bytes long.
        Utf8::Decode(*s, pos, len);
        start = pos + len;
    }
    add(s->substr(start));  // the rest; empty when the text ends with a delimiter or is empty
    return tokens;
}

// An empty text gives one empty token, a null one gives none.
StringUtility::TokenList StringUtility::SplitCommaList(Text s) {
    return Tokenize(s, ",", false, false, "\"\"");
}

// The delimiter text is a set of single characters, not a sequence: "a;b,c" with ";," gives three
// tokens.
StringUtility::TokenList StringUtility::SplitByDelimiter(Text input, Text delimiter) {
    if (!input) return {};
    if (!delimiter || delimiter->empty()) return {std::string(*input)};
    return Tokenize(input, *delimiter, false, false);
}

StringUtility::TokenList StringUtility::SplitQuoted(Text s, char32_t quote, char32_t delimiter, bool trim) {
    TokenList tokens;
    // Unlike Tokenize, an empty text gives no token here.
    if (!s || s->empty()) return tokens;
    std::string_view text = *s;
    size_t start = 0;
    int quotes = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t len;
        char32_t c = Utf8::Decode(text, pos, len);
        // After an odd number of quotes the delimiter is plain text, so an unclosed quote keeps
        // the whole rest in one token.
        if (c == delimiter && quotes % 2 == 0) {
            std::string_view token = text.substr(start, pos - start);
            tokens.emplace_back(trim ? Utf8::Trim(token) : token);
            start = pos + len;
            quotes = 0;
        } else if (c == quote) {
            ++quotes;
        }
        pos += len;
    }
    std::string_view rest = text.substr(start);
    if (trim) rest = Utf8::Trim(rest);
    // Only the last token is dropped when empty: "a,,b," gives "a", "" and "b".
    if (!rest.empty()) tokens.emplace_back(rest);
    return tokens;
}

std::string StringUtility::UnicodeRegexToString(std::string_view source) {
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size();) {
        if (IsEscapeAt(source, i)) {
            out += DecodeUnicodeEscape(source.substr(i, 10));
            i += 10;
        } else {
            // Copying single bytes cannot split a character wrongly, because a backslash byte does
            // not occur inside a multi-byte UTF-8 sequence. A backslash that starts no full escape
            // is copied like the rest.
            out += source[i++];
        }
    }
    return out;
}

std::string StringUtility::DecodeUnicodeEscape(std::string_view escape) {
    if (escape.size() < 8) return Utf8::Encode(0xFFFD);
    // What stands before the last eight characters is not checked, so bare digits work as well as
    // a whole escape.
    std::string_view digits = escape.substr(escape.size() - 8);
    uint32_t value = 0;
    for (char c : digits) {
        int h = HexValue(c);
        if (h < 0) return Utf8::Encode(0xFFFD);
        // Eight digits of four bits fill the 32 bits exactly, so nothing is shifted out.
        value = (value << 4) | static_cast<uint32_t>(h);
    }
    return Utf8::Encode(static_cast<char32_t>(value));  // Encode turns invalid values into U+FFFD
}

std::optional<std::string> StringUtility::UnescapeControlChars(Text text) {
    // Null stays null, so callers can still tell it from an empty text.
    if (!text) return std::nullopt;
    std::string out;
    out.reserve(text->size());
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (c != '\\' || i + 1 >= text->size()) {
            out += c;
            continue;
        }
        // Both characters are consumed in one step, so an escaped backslash followed by "n" gives
        // a backslash and "n", not a line feed.
        char n = (*text)[++i];
        switch (n) {
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                out += '\\';
                out += n;
        }
    }
    return out;
}

std::string StringUtility::ToInvariantString(bool value) {
    return value ? "true" : "false";
}
// With 7 as the limit, 1000000 stays plain and ten million becomes "1E+07".
std::string StringUtility::ToInvariantString(float value) {
    return RoundTrip(value, 7);
}
// With 15 as the limit, 1e14 is written out in full and 1e15 becomes "1E+15".
std::string StringUtility::ToInvariantString(double value) {
    return RoundTrip(value, 15);
}

std::string StringUtility::StripEnds(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t pos = 0; pos < text.size();) {
        size_t len;
        Utf8::Decode(text, pos, len);
        starts.push_back(pos);
        pos += len;
    }
    if (starts.size() <= 2) return std::string();
    // Runs from the start of the second character to the start of the last, so multi-byte ends are
    // removed whole.
    return std::string(text.substr(starts[1], starts.back() - starts[1]));
}

// False for null, empty and all-blank text; the ideographic space U+3000 counts as blank.
bool StringUtility::HasVisibleText(Text text) {
    return text && !Utf8::Trim(*text).empty();
}

bool StringUtility::ParseNameCount(Text combined, std::string& name, int& count) {
    if (!combined || combined->empty()) {
        name = combined ? std::string(*combined) : std::string();
        count = 0;
        return false;
    }
    std::string_view s = *combined;
    size_t eq = s.find('=');
    name = std::string(s.substr(0, eq));
    if (eq == std::string_view::npos) {
        count = 1;
        return true;
    }
    std::string_view second = s.substr(eq + 1);
    // A second "=" ends the count, so "a=5=x" gives "a" and 5.
    second = second.substr(0, second.find('='));
    if (!ParseInt32(second, count)) {
        // The name stays set on this failure: "a=" gives "a", count 0 and false.
        count = 0;
        return false;
    }
    return true;
}

std::string StringUtility::GroupFromEnd(std::string_view text, int groupSize) {
    if (groupSize <= 0) return std::string(text);
    std::vector<size_t> starts;
    for (size_t pos = 0; pos < text.size();) {
        size_t len;
        Utf8::Decode(text, pos, len);
        starts.push_back(pos);
        pos += len;
    }
    std::string out(text);
    // From the end toward the start, so earlier offsets stay valid; the very start gets no space.
    size_t n = starts.size();
    // For seven characters and size 3, back takes 0, 3 and 6, inserting at the end and before
    // characters 4 and 1, counted from 0. The end needs its own case because starts has no entry
    // n.
    for (size_t back = 0; back < n; back += static_cast<size_t>(groupSize)) {
        size_t offset = back == 0 ? text.size() : starts[n - back];
        out.insert(offset, 1, ' ');
    }
    return out;
}

std::string StringUtility::SplitCamelCase(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Each ASCII capital after the first byte starts a word, so "HTTPGet" becomes "H t t p
        // get".
        if (i > 0 && c >= 'A' && c <= 'Z') {
            out += ' ';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace DrelkGame
