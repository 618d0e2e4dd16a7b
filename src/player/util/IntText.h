#pragma once
// Strict integer texts: optional blanks around, an optional sign, then decimal digits only; none
// for anything else or a value out of range.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace DrelkGame::IntText {

template <class I>
std::optional<I> Parse(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

inline std::optional<int32_t> ParseInt32(std::string_view text) {
    return Parse<int32_t>(text);
}
inline std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

}  // namespace DrelkGame::IntText
