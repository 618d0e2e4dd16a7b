/*
 * Does decimal arithmetic on an integer mantissa and a scale, where the value is the mantissa
 * divided by ten to the scale. FromDouble and Parse build the pair from decimal text, and ToString
 * turns it back. Addition and comparison first bring both sides to the larger scale, so no digit
 * is rounded away.
 */
#include "tracking/revenue/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace DrelkGame {

namespace {

__int128 Pow10(int n) {
    __int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

__int128 Decimal::Scaled(__int128 mantissa, int by) {
    // The product has to fit a signed 128-bit integer, which ends near 1.7 times ten to the 38th.
    return mantissa * Pow10(by);
}

Decimal Decimal::FromDouble(double value, int digits) {
    if (!std::isfinite(value) || value == 0) return {};
    digits = std::clamp(digits, 1, 17);
    // "%.*e" rounds to the significant digits; the text then reads back exactly.
    char text[64];
    // For 0.3 with 15 digits the text is 3.00000000000000e-01: the figures shrink to "3", the
    // exponent is -1, the scale is 1 and the result is 3 over 10.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    std::string s(text);
    size_t e = s.find('e');
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa = s.substr(0, e);
    bool negative = mantissa[0] == '-';
    std::string figures;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') figures.push_back(c);
    while (figures.size() > 1 && figures.back() == '0') figures.pop_back();
    // value = 0.figures... * 10^(exponent + 1)
    int scale = static_cast<int>(figures.size()) - 1 - exponent;
    __int128 m = 0;
    for (char c : figures) m = m * 10 + (c - '0');
    // A negative scale means trailing zeros before the point: 1200 has figures "12" and exponent
    // 3, so scale -2, and becomes mantissa 1200 with scale 0.
    if (scale < 0) {
        m = Scaled(m, -scale);
        scale = 0;
    }
    // 1.5e-28 would need 29 places, so the whole value becomes zero instead of being rounded.
    if (scale > kMaxScale) return {};  // below what the type carries
    return Decimal(negative ? -m : m, scale);
}

std::optional<Decimal> Decimal::Parse(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') negative = true, ++i;
    __int128 m = 0;
    int scale = 0, digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        // 36 counted digits keep the mantissa below ten to the 36th, which fits 128 bits. Zeros
        // leading the whole part are not counted.
        if (digits >= 36 || (point && scale >= kMaxScale)) return std::nullopt;
        m = m * 10 + (c - '0');
        if (m != 0 || point) ++digits;
        if (point) ++scale;
    }
    bool anyDigit = text.find_first_of("0123456789") != std::string::npos;
    // Refuses "", "-", "." and "5.", while ".5" is accepted.
    if (!anyDigit || (point && text.back() == '.')) return std::nullopt;
    return Decimal(negative ? -m : m, scale);
}

std::string Decimal::ToString() const {
    __int128 m = m_Mantissa < 0 ? -m_Mantissa : m_Mantissa;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (m_Scale > 0) {
        // Mantissa 5 with scale 2 is padded to "005", and the point then goes in after the first
        // digit: "0.05".
        if (static_cast<int>(digits.size()) <= m_Scale)
            digits.insert(0, static_cast<size_t>(m_Scale - static_cast<int>(digits.size()) + 1), '0');
        digits.insert(digits.size() - static_cast<size_t>(m_Scale), ".");
    }
    return m_Mantissa < 0 ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    return std::strtod(ToString().c_str(), nullptr);
}

Decimal Decimal::operator+(const Decimal& other) const {
    // 0.1 + 0.25 becomes 10 + 25 at scale 2, which is 0.35.
    int scale = std::max(m_Scale, other.m_Scale);
    return Decimal(Scaled(m_Mantissa, scale - m_Scale) + Scaled(other.m_Mantissa, scale - other.m_Scale),
                   scale);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    // 0.3 and 0.30 both become 30 at scale 2 and compare equal, although they print differently.
    int scale = std::max(m_Scale, other.m_Scale);
    __int128 a = Scaled(m_Mantissa, scale - m_Scale), b = Scaled(other.m_Mantissa, scale - other.m_Scale);
    return a < b   ? std::strong_ordering::less
           : a > b ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

}  // namespace DrelkGame
