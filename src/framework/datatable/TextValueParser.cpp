/*
 * Turns text into numbers, booleans and small composite values, giving nullopt instead of a
 * partial or default result. Scalars are trimmed of blanks and must then match as a whole. The
 * fixed-size composites run ParseParts with a scalar parser and build their value only when each
 * needed part converted; the integer list has its own loop because its length is open. Nothing is
 * stored between calls.
 */
#include "framework/datatable/TextValueParser.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Framework {

namespace {

// Drops one "+" so from_chars (which only knows "-") takes "+5"; "+-5" stays invalid.
std::string_view StripPlus(std::string_view s) {
    // The size test leaves a lone "+" in place, which from_chars then refuses.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string_view s = StripPlus(TextValueParser::TrimBlanks(text));
    if (s.empty()) return std::nullopt;
    T value{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) {
        r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    } else {
        r = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    }
    // The second test demands that the whole text was read: "12a" and, for an integer, "1.5" stop
    // early and fail. Out-of-range values such as 2147483648 for int32_t set ec.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as numbers; they are refused here so that callers get
        // finite values.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Splits at "," into exactly N leading parts converted by `parse`; extra parts are ignored.
template <size_t N, class T, class Parse>
std::optional<std::array<T, N>> ParseParts(std::string_view text, Parse parse) {
    std::array<T, N> out{};
    size_t pos = 0;
    for (size_t i = 0; i < N; ++i) {
        // pos goes past the end once the last part is taken: "1,2" read for three parts leaves pos
        // at 4 with size 3, so the third fails here and substr is not given a position beyond the
        // text. With "1,2," pos equals the size, and the empty third part is left for parse to
        // refuse.
        if (pos > text.size()) return std::nullopt;
        size_t comma = text.find(',', pos);
        std::string_view part =
            text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        auto v = parse(part);
        if (!v) return std::nullopt;
        out[i] = *v;
        pos = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    }
    return out;
}

}  // namespace

// The result is a view into the caller's text; blanks inside it stay, and a text of blanks alone
// gives an empty view.
std::string_view TextValueParser::TrimBlanks(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

std::optional<int32_t> TextValueParser::ParseInt32(std::string_view text) {
    return ParseNumber<int32_t>(text);
}
std::optional<float> TextValueParser::ParseSingle(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> TextValueParser::ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> TextValueParser::ParseBoolean(std::string_view text) {
    std::string_view s = TrimBlanks(text);
    // Only a is lowered, so b must be given in lower case.
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(s, "true")) return true;
    if (equalsNoCase(s, "false")) return false;
    return std::nullopt;
}

std::optional<Engine::Vector2> TextValueParser::ParseVector2(std::string_view text) {
    auto p = ParseParts<2, float>(text, ParseSingle);
    if (!p) return std::nullopt;
    return Engine::Vector2{(*p)[0], (*p)[1]};
}

std::optional<Engine::Vector3> TextValueParser::ParseVector3(std::string_view text) {
    auto p = ParseParts<3, float>(text, ParseSingle);
    if (!p) return std::nullopt;
    return Engine::Vector3{(*p)[0], (*p)[1], (*p)[2]};
}

std::optional<Engine::Vector4> TextValueParser::ParseVector4(std::string_view text) {
    auto p = ParseParts<4, float>(text, ParseSingle);
    if (!p) return std::nullopt;
    return Engine::Vector4{(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
}

std::optional<Engine::Color32> TextValueParser::ParseColor32(std::string_view text) {
    auto byte = [](std::string_view part) -> std::optional<uint8_t> {
        // Parsed as a full integer first, so 256 or -1 fails instead of wrapping when narrowed to
        // a byte.
        auto v = ParseInt32(part);
        if (!v || *v < 0 || *v > 255) return std::nullopt;
        return static_cast<uint8_t>(*v);
    };
    auto p = ParseParts<4, uint8_t>(text, byte);
    if (!p) return std::nullopt;
    return Engine::Color32{(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
}

// Unlike ParseColor32 there is no range check: 1.5 or -1 passes through.
std::optional<Engine::Color> TextValueParser::ParseColor(std::string_view text) {
    auto p = ParseParts<4, float>(text, ParseSingle);
    if (!p) return std::nullopt;
    return Engine::Color{(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
}

// The parts are used as given, without normalising.
std::optional<Engine::Quaternion> TextValueParser::ParseQuaternion(std::string_view text) {
    auto p = ParseParts<4, float>(text, ParseSingle);
    if (!p) return std::nullopt;
    return Engine::Quaternion{(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
}

std::optional<Engine::Rect> TextValueParser::ParseRect(std::string_view text) {
    auto p = ParseParts<4, float>(text, ParseSingle);
    if (!p) return std::nullopt;
    return Engine::Rect{(*p)[0], (*p)[1], (*p)[2], (*p)[3]};
}

// One bad part discards the whole list: "1,2,3" gives three integers, while "1,,3" and "1," fail
// on their empty part.
std::optional<std::vector<int32_t>> TextValueParser::ParseInt32Array(std::string_view text) {
    std::vector<int32_t> out;
    size_t pos = 0;
    while (true) {
        size_t comma = text.find(',', pos);
        auto v = ParseInt32(
            text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
        if (!v) return std::nullopt;
        out.push_back(*v);
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    return out;
}

}  // namespace Framework
