#pragma once
// A base-10 number with exact addition: a signed 128-bit mantissa and a count of decimal places
// (up to 28), so sums of amounts such as 0.1 and 0.2 stay exact and are stored as written.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace DrelkGame {

class Decimal {
  public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    static Decimal FromInt(int64_t value) { return Decimal(value, 0); }
    // Nearest decimal with `digits` significant digits (15 for a double amount, 7 for a float).
    static Decimal FromDouble(double value, int digits = 15);
    // Plain notation: optional minus, digits, optional "." and digits; nothing else.
    static std::optional<Decimal> Parse(const std::string& text);

    // Plain notation with every decimal place this number carries ("0.30" stays "0.30").
    std::string ToString() const;
    double ToDouble() const;

    Decimal operator+(const Decimal& other) const;
    Decimal operator-() const { return Decimal(-m_Mantissa, m_Scale); }
    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

  private:
    constexpr Decimal(__int128 mantissa, int scale) : m_Mantissa(mantissa), m_Scale(scale) {}
    static __int128 Scaled(__int128 mantissa, int by);

    __int128 m_Mantissa = 0;
    int m_Scale = 0;
};

}  // namespace DrelkGame
