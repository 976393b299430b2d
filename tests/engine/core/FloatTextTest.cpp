#include "engine/core/FloatText.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

TEST(FloatTextTest, WritesTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c :
       {Case{0.1f, "0.1"}, Case{1e-45f, "1e-45"}, Case{3.4028235e38f, "3.4028235e+38"},
        Case{-0.0f, "-0"}, Case{100.0f, "100"}, Case{1.0f / 3.0f, "0.33333334"},
        Case{-7.25f, "-7.25"}, Case{16777216.0f, "16777216"},
        // The only positive float whose shortest text ("7.038531e-26"), read as a double and
        // narrowed, rounds to its neighbour: the exact widening's text is written instead.
        Case{std::bit_cast<float>(0x15ae43fdu), "7.038530691851209e-26"}})
    EXPECT_EQ(engine::ShortestFloatText(c.value), c.text) << c.text;
}

}  // namespace
