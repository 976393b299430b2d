// Decimal: an exact decimal number (a 128-bit unscaled integer and a power-of-ten scale), enough
// for the game's number texts: money and counts convert exactly, division by a power of ten stays
// exact, and fixed-point formatting rounds like a decimal "F" format (midpoint away from zero).
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Decimal {
 public:
  __extension__ using Int128 = __int128;  // the unscaled value's type

  static constexpr int MaxScale = 28;  // digits after the point a parsed value may carry

  Decimal() = default;
  // Any integer converts exactly (money, counts).
  template <std::integral I>
  Decimal(I value) : unscaled_(static_cast<Int128>(value)) {}  // NOLINT: implicit on purpose
  // Plain decimal text such as "-12.50" or "3"; nothing for anything else.
  static std::optional<Decimal> Parse(std::string_view text);

  bool IsNegative() const { return unscaled_ < 0; }
  Decimal operator-() const { return FromRaw(-unscaled_, scale_); }
  // The exact value / 10^exponent.
  Decimal DividedByPowerOfTen(int exponent) const { return FromRaw(unscaled_, scale_ + exponent); }
  // The value truncated towards zero.
  Int128 IntegerPart() const;

  // The default text: every digit of the scale is kept ("1.50", "999", "-0.5").
  std::string ToString() const;
  // Fixed-point text with `digits` digits after the point, midpoint rounded away from zero.
  std::string ToFixed(int digits) const;

  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

 private:
  static Decimal FromRaw(Int128 unscaled, int scale) {
    Decimal d;
    d.unscaled_ = unscaled;
    d.scale_ = scale;
    return d;
  }
  // Digits of a non-negative value, with the point placed `scale` digits from the right.
  static std::string Digits(Int128 magnitude, int scale);

  Int128 unscaled_ = 0;  // the value times 10^scale_
  int scale_ = 0;        // digits after the decimal point
};
