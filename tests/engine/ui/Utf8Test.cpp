#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

struct DecodeCase {
  std::string bytes;
  std::u32string codepoints;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

// Malformed bytes become U+FFFD one by one; nothing is skipped silently or read past the end.
TEST_P(Utf8Decode, CodePoints) {
  EXPECT_EQ(utf8::Decode(GetParam().bytes), GetParam().codepoints);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Decode,
                         ::testing::Values(DecodeCase{"Oil", U"Oil"}, DecodeCase{"é€😀", U"é€😀"},
                                           DecodeCase{"すでに", U"すでに"},
                                           DecodeCase{"a\xE2\x82", U"a\uFFFD\uFFFD"},  // cut short
                                           DecodeCase{"\xFFz", U"\uFFFDz"},  // never a lead byte
                                           DecodeCase{"\x80", U"\uFFFD"}));  // stray continuation

TEST(Utf8Edit, EncodeLengthAndPopBackRoundTrip) {
  std::string text = utf8::Encode(U"aé😀");
  EXPECT_EQ(text, "aé😀");
  EXPECT_EQ(utf8::Length(text), 3u);
  EXPECT_TRUE(utf8::PopBack(text));
  EXPECT_EQ(text, "aé");
  EXPECT_TRUE(utf8::PopBack(text));
  EXPECT_TRUE(utf8::PopBack(text));
  EXPECT_FALSE(utf8::PopBack(text));
}

}  // namespace
}  // namespace engine::ui
