#include "engine/core/FloatText.h"

#include <gtest/gtest.h>

namespace {

TEST(FloatTextTest, WritesTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c :
       {Case{0.1f, "0.1"}, Case{1e-45f, "1e-45"}, Case{3.4028235e38f, "3.4028235e+38"},
        Case{-0.0f, "-0"}, Case{100.0f, "100"}, Case{1.0f / 3.0f, "0.33333334"},
        Case{-7.25f, "-7.25"}, Case{16777216.0f, "16777216"}})
    EXPECT_EQ(engine::ShortestFloatText(c.value), c.text) << c.text;
}

}  // namespace
