/*
 * Checks how a marked-up string is split into runs of text with one style each. Every case parses
 * its input over a base size of 40 and compares the runs in order by text, size, weight and
 * colour. The last test turns markup off and expects the tags to come through as text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

struct ExpectedRun {
  std::string text;
  float size;
  bool bold = false;
  // No value means that the run has no colour tag, which is different from a run tagged with some
  // default colour.
  std::optional<Vec4> color = std::nullopt;
};

struct RichCase {
  std::string input;
  std::vector<ExpectedRun> runs;
};

class RichTextCases : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextCases, SplitsIntoStyledRuns) {
  const RichCase& c = GetParam();
  TextStyle base;
  base.size = 40.0f;
  const std::vector<TextRun> runs = RichText::Parse(c.input, base);
  // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(c.input + " run " + std::to_string(i));
    EXPECT_EQ(utf8::Encode(runs[i].text), c.runs[i].text);
    EXPECT_NEAR(runs[i].style.size, c.runs[i].size, 1e-4f);
    EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
    // Also fatal, because both optionals are dereferenced below.
    ASSERT_EQ(runs[i].style.color.has_value(), c.runs[i].color.has_value());
    if (c.runs[i].color) {
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR((*runs[i].style.color)[k], (*c.runs[i].color)[k], 1e-3f);
    }
  }
}

const Vec4 kOrange{1.0f, 0x80 / 255.0f, 0.0f, 1.0f};

// With the base of 40, 133% gives 53.2 and 150% gives 60. In the nested case 50% of 40 is 20, 200%
// of that is 40, and the closing tag goes back to 20, not to the base.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        RichCase{"Plain", {{"Plain", 40}}},
        RichCase{"Lv <size=133%>12</size> up", {{"Lv ", 40}, {"12", 53.2f}, {" up", 40}}},
        RichCase{"<size=20>a</size>", {{"a", 20}}},
        // Percentages are of the enclosing size, and closing restores it.
        RichCase{"<size=50%>a<size=200%>b</size>c</size>", {{"a", 20}, {"b", 40}, {"c", 20}}},
        RichCase{"<color=#ff8000>hot</color> cold", {{"hot", 40, false, kOrange}, {" cold", 40}}},
        RichCase{"<b>Go</b>!", {{"Go", 40, true}, {"!", 40}}},
        // Unknown, malformed or unmatched tags are text.
        RichCase{"1 < 2 <i>x</i> </size> <size=abc>", {{"1 < 2 <i>x</i> </size> <size=abc>", 40}}},
        RichCase{"<color=#12345>x", {{"<color=#12345>x", 40}}},
        // An unclosed tag styles the rest of the text.
        RichCase{"<size=150%>big", {{"big", 60}}}));

TEST(RichTextPlain, WithoutRichTextTagsStayAsWritten) {
  TextStyle base;
  const std::vector<TextRun> runs = RichText::Parse("<size=133%>x</size>", base, false);
  // Without markup the tags cannot split the string, so there is a single run.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(utf8::Encode(runs[0].text), "<size=133%>x</size>");
}

}  // namespace
}  // namespace engine::ui
