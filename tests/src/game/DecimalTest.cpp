/*
 * Checks a decimal number on three points: the text it yields with its scale kept, rounding to a
 * fixed number of digits, and comparison without binary rounding. Fractions come from text, so no
 * float ever stands between a case and its expected value.
 */
#include "game/Decimal.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalTest, DefaultTextKeepsTheScale) {
  EXPECT_EQ(Decimal(999).ToString(), "999");
  EXPECT_EQ(Decimal(-42).ToString(), "-42");
  EXPECT_EQ(Decimal::Parse("1.50")->ToString(), "1.50");
  EXPECT_EQ(Decimal::Parse("-0.05")->ToString(), "-0.05");
  EXPECT_EQ(Decimal(1500).DividedByPowerOfTen(3).ToString(), "1.500");
  EXPECT_FALSE(Decimal::Parse("1e3").has_value());
  EXPECT_FALSE(Decimal::Parse("").has_value());
  EXPECT_FALSE(Decimal::Parse("1.2.3").has_value());
}

TEST(DecimalTest, FixedRoundsMidpointsAwayFromZero) {
  struct Case {
    const char* value;
    int digits;
    const char* text;
  };
  // 9.96 carries into a new integer digit, -0.04 loses its sign when it rounds to zero, and 2.5
  // gives 3 where rounding to even would give 2.
  const Case cases[] = {
      {"1.25", 1, "1.3"},       {"1.35", 1, "1.4"},  {"-1.25", 1, "-1.3"}, {"1.249999", 1, "1.2"},
      {"0.05", 1, "0.1"},       {"-0.04", 1, "0.0"}, {"2", 1, "2.0"},      {"9.96", 1, "10.0"},
      {"123.456", 2, "123.46"}, {"0.5", 0, "1"},     {"2.5", 0, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Decimal::Parse(c.value)->ToFixed(c.digits), c.text);
  }
}

TEST(DecimalTest, OrderingIsExact) {
  // The two differ far beyond the precision of a double.
  EXPECT_LT(*Decimal::Parse("0.1"), *Decimal::Parse("0.10000000000000000000000001"));
  EXPECT_EQ(*Decimal::Parse("1.50"), *Decimal::Parse("1.5"));
  EXPECT_LT(Decimal(-3), Decimal(-2));
  EXPECT_GT(Decimal(1000), *Decimal::Parse("999.999"));
  EXPECT_LT(*Decimal::Parse("-10.5"), *Decimal::Parse("-10.25"));
  EXPECT_EQ(Decimal(123456).IntegerPart(), 123456);
  // The fraction is cut off toward zero; rounding down would give -8.
  EXPECT_EQ(Decimal::Parse("-7.9")->IntegerPart(), -7);
}

}  // namespace
