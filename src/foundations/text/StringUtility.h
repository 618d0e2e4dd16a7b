#pragma once
// Text helpers: a quote-aware tokenizer, joining, long Unicode escapes, invariant number texts and
// a few small operations. "Null" inputs of the game's data arrive as std::nullopt / nullptr. A
// character is a code point: delimiters and quotes may be any character, Chinese ones included.
#include <concepts>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace DrelkGame {

class StringUtility {
  public:
    using TokenList = std::vector<std::string>;
    using Text = std::optional<std::string_view>;

    // Splits at delimiter characters outside quoted parts (see FindDelimiterPositions). Tokens are
    // trimmed when `trimTokens`, empty ones dropped when `ignoreEmptyTokens`; quotes stay in them.
    // A null text gives no tokens; an empty delimiter text gives the text alone, untrimmed.
    static TokenList Tokenize(Text s, std::string_view delimiters, bool trimTokens, bool ignoreEmptyTokens,
                              Text quotePairs = std::nullopt);
    // Fills `positionBuffer` with the byte offsets of the delimiter characters outside quoted parts
    // and returns their count. `quotePairs` holds opening/closing characters in pairs; with two
    // distinct characters quoted parts nest, an unclosed one runs to the end.
    static int FindDelimiterPositions(std::string_view s, std::string_view delimiters,
                                      std::string_view quotePairs, std::vector<int>& positionBuffer);
    // "," with double-quoted parts kept together; no trimming, empty tokens kept.
    static TokenList SplitCommaList(Text s);
    static TokenList SplitByDelimiter(Text input, Text delimiter);
    // Cuts at a delimiter only when an even number of quote characters lies between the token's
    // start and it. A trailing delimiter adds no empty token.
    static TokenList SplitQuoted(Text s, char32_t quote, char32_t delimiter, bool trim);

    // Text forms of the elements with the delimiter between neighbours; an empty (nullopt or
    // null) element adds nothing; a null collection gives "null".
    template <class C>
    static std::string Join(const C& collection, std::string_view delimiter) {
        std::string out;
        bool first = true;
        for (const auto& element : collection) {
            if (!first) out += delimiter;
            first = false;
            out += ToText(element);
        }
        return out;
    }
    template <class C>
    static std::string Join(const C* collection, std::string_view delimiter) {
        return collection ? Join(*collection, delimiter) : std::string("null");
    }
    template <class C>
    static std::string JoinWithComma(const C& collection) {
        return Join(collection, ",");
    }
    template <class T>
    static std::string JoinArray(const std::vector<T>* array, std::string_view delimiter) {
        return Join(array, delimiter);
    }
    template <class T>
    static std::string JoinArray(const std::vector<T>& array, std::string_view delimiter) {
        return Join(array, delimiter);
    }
    template <class T>
    static std::string JoinArrayWithComma(const std::vector<T>* array) {
        return Join(array, ",");
    }
    template <class T>
    static std::string JoinArrayWithComma(const std::vector<T>& array) {
        return Join(array, ",");
    }

    // Every backslash, "u" (either case) and eight hex digits becomes that character.
    static std::string UnicodeRegexToString(std::string_view source);
    // The character of one escape (its last eight hex digits as a UTF-32 value); U+FFFD for
    // surrogates, values beyond Unicode and malformed escapes.
    static std::string DecodeUnicodeEscape(std::string_view escape);
    // \t \r \n and \\ become their characters; any other backslash pair, and a final backslash, stay.
    static std::optional<std::string> UnescapeControlChars(Text text);

    static std::string ToInvariantString(bool value);
    template <std::integral I>
    requires(!std::same_as<I, bool>) static std::string ToInvariantString(I value) {
        return std::to_string(value);
    }
    // Shortest text that reads back to the same value; exponent form ("1E+20", "1E-05") only for
    // very large or very small magnitudes.
    static std::string ToInvariantString(float value);
    static std::string ToInvariantString(double value);
    static std::string ToRoundTripString(double value) { return ToInvariantString(value); }

    template <class A, class B, class C>
    static std::string Wrap(const A& prefix, const B& target, const C& suffix) {
        return ToText(prefix) + ToText(target) + ToText(suffix);
    }
    template <class A, class B>
    static std::string Wrap(const A& prefixAndSuffix, const B& target) {
        return Wrap(prefixAndSuffix, target, prefixAndSuffix);
    }

    // Without its first and last character when longer than two characters; else empty.
    static std::string StripEnds(std::string_view text);
    static bool HasVisibleText(Text text);
    // "name=count": the name, and the count read as a 32-bit integer (1 without "="). False for a
    // null or empty text (name = the text, count 0) and when the count does not read.
    static bool ParseNameCount(Text combined, std::string& name, int& count);
    // A space at every multiple of `groupSize` characters counted back from the end, the end
    // included: "1234567", 3 -> "1 234 567 ". A size of 0 or less changes nothing.
    static std::string GroupFromEnd(std::string_view text, int groupSize);
    // "SplitCamelCase" -> "Split camel case".
    static std::string SplitCamelCase(std::string_view text);

    // The text form Join and Wrap use.
    template <class T>
    static std::string ToText(const T& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_array_v<std::remove_cvref_t<T>>) {
            return std::string(value);  // a string literal
        } else if constexpr (std::is_same_v<V, std::string>) {
            return value;
        } else if constexpr (std::is_convertible_v<const V&, std::string_view> && !std::is_pointer_v<V>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            return value ? std::string(value) : std::string();
        } else if constexpr (std::is_same_v<V, bool>) {
            return ToInvariantString(value);
        } else if constexpr (std::is_same_v<V, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_arithmetic_v<V>) {
            return ToInvariantString(value);
        } else if constexpr (IsOptional<V>::value) {
            return value ? ToText(*value) : std::string();
        } else if constexpr (std::is_pointer_v<V>) {
            return value ? ToText(*value) : std::string();
        } else {
            std::ostringstream os;
            os << value;
            return os.str();
        }
    }

  private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};

}  // namespace DrelkGame
