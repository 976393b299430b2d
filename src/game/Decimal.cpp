#include "game/Decimal.h"

#include <algorithm>
#include <utility>

namespace {

using Int128 = Decimal::Int128;

Int128 Abs(Int128 v) {
  return v < 0 ? -v : v;
}

// Truncating division by 10^count, done step by step so that no power needs to fit.
Int128 DropDigits(Int128 magnitude, int count) {
  for (int i = 0; i < count && magnitude != 0; ++i)
    magnitude /= 10;
  return magnitude;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Int128 unscaled = 0;
  int scale = 0;
  bool seenPoint = false;
  int digits = 0;
  for (char c : text) {
    if (c == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (++digits > 29) return std::nullopt;  // beyond what a 96-bit decimal holds
    unscaled = unscaled * 10 + (c - '0');
    if (seenPoint) ++scale;
  }
  if (digits == 0 || scale > MaxScale) return std::nullopt;
  return FromRaw(negative ? -unscaled : unscaled, scale);
}

Decimal::Int128 Decimal::IntegerPart() const {
  const Int128 magnitude = DropDigits(Abs(unscaled_), scale_);
  return unscaled_ < 0 ? -magnitude : magnitude;
}

std::string Decimal::Digits(Int128 magnitude, int scale) {
  std::string digits;
  do {
    digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  while (static_cast<int>(digits.size()) <= scale)
    digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  if (scale > 0) digits.insert(digits.end() - scale, '.');
  return digits;
}

std::string Decimal::ToString() const {
  std::string text = unscaled_ < 0 ? "-" : "";
  text += Digits(Abs(unscaled_), scale_);
  return text;
}

std::string Decimal::ToFixed(int digits) const {
  Int128 magnitude = Abs(unscaled_);
  if (digits >= scale_) {
    for (int i = scale_; i < digits; ++i)
      magnitude *= 10;
  } else {
    // Away from zero at the midpoint: only the first dropped digit decides.
    magnitude = DropDigits(magnitude, scale_ - digits - 1);
    const int firstDropped = static_cast<int>(magnitude % 10);
    magnitude = magnitude / 10 + (firstDropped >= 5 ? 1 : 0);
  }
  const bool negative = unscaled_ < 0 && magnitude != 0;
  std::string text = negative ? "-" : "";
  text += Digits(magnitude, digits);
  return text;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.IsNegative() != b.IsNegative())
    return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
  // Same sign: compare the magnitudes' texts, integer part by length, then digit by digit, with
  // the fractions padded to a common length (no power of ten has to fit an integer).
  auto split = [](const Decimal& d) {
    std::string text = Decimal::Digits(Abs(d.unscaled_), d.scale_);
    const auto point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    return std::pair{whole, fraction};
  };
  auto [wa, fa] = split(a);
  auto [wb, fb] = split(b);
  const size_t width = std::max(fa.size(), fb.size());
  fa.resize(width, '0');
  fb.resize(width, '0');
  int order =
      wa.size() != wb.size() ? (wa.size() < wb.size() ? -1 : 1) : (wa + fa).compare(wb + fb);
  if (a.IsNegative()) order = -order;
  if (order == 0) return std::strong_ordering::equal;
  return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
}
