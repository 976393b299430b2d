/*
 * Measures laid-out text using real fonts and, in the last test, a placeholder font. Lay parses a
 * string into runs and passes them to the layout with the regular and bold fonts; the tests then
 * compare widths, line counts, heights and ascents. Expected values come from other measurements
 * or from the font's own metrics, so no pixel widths are written down.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"

namespace engine::ui {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // The fonts are shared by all tests of a suite. TextWrapCases inherits this pair of functions,
  // so it loads them again for its own suite after an earlier teardown has released them.
  static void SetUpTestSuite() {
    regular_ = Font::Load(FontLibrary::kDefaultRegular);
    bold_ = Font::Load(FontLibrary::kDefaultBold);
  }
  static void TearDownTestSuite() {
    regular_.reset();
    bold_.reset();
  }
  void SetUp() override {
    // A fatal failure here keeps the test body from running, where Lay would dereference a null
    // font.
    ASSERT_TRUE(regular_ && bold_) << "DejaVu Sans is needed for these tests";
  }

  // The default infinite wrap width leaves explicit line breaks as the only ones.
  static TextLayoutResult Lay(const std::string& text, float size = 40.0f,
                              float wrap = std::numeric_limits<float>::infinity()) {
    TextStyle base;
    base.size = size;
    TextLayout::Settings settings;
    settings.wrapWidth = wrap;
    settings.emptyLineSize = size;
    return TextLayout::Layout(RichText::Parse(text, base), *regular_, *bold_, settings);
  }

  static inline std::shared_ptr<Font> regular_, bold_;
};

TEST_F(TextLayoutTest, WidthGrowsWithTextAndSize) {
  const float one = Lay("Oil").width, two = Lay("Oil Jet").width, three = Lay("Oil Jet Pack").width;
  EXPECT_GT(one, 0.0f);
  EXPECT_GT(two, one);
  EXPECT_GT(three, two);
  EXPECT_NEAR(Lay("Oil", 80.0f).width, 2.0f * one, 0.01f);
  // Trailing spaces do not count towards the width.
  EXPECT_FLOAT_EQ(Lay("Oil   ").width, one);
  // Empty input has no lines at all, whereas \"Oil\\n\" in the wrap cases has two, the second one
  // empty.
  EXPECT_EQ(Lay("").lines.size(), 0u);
}

struct WrapCase {
  std::string text;
  float wrapWidth;  // in multiples of the width of "Oil Jet"
  size_t lines;
};

// The base fixture is already a Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TextWrapCases : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapCases, LineCount) {
  const WrapCase& c = GetParam();
  // Measuring the unit with the same font and size keeps the cases independent of the font's
  // actual widths.
  const float unit = Lay("Oil Jet").width;
  const TextLayoutResult r = Lay(c.text, 40.0f, c.wrapWidth * unit);
  EXPECT_EQ(r.lines.size(), c.lines) << c.text;
  for (const TextLine& line : r.lines)
    EXPECT_LE(line.width, c.wrapWidth * unit + 0.01f) << c.text;
  // The empty line after a final break counts as a full line here, so \"Oil\\n\" is two line
  // heights tall.
  EXPECT_NEAR(r.height, float(c.lines) * regular_->LineHeight(40.0f), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Wrapping, TextWrapCases,
    ::testing::Values(WrapCase{"Oil Jet", 1.0f, 1},          // exactly fits
                      WrapCase{"Oil Jet Oil Jet", 1.0f, 2},  // breaks at the space
                      WrapCase{"Oil Jet Oil Jet Oil Jet", 1.05f, 3},
                      WrapCase{"OilJetOilJetOilJet", 1.0f, 3},  // no spaces: breaks inside the word
                      WrapCase{"Oil\nJet", 10.0f, 2},           // explicit break
                      WrapCase{"Oil\n", 10.0f, 2}));  // a final break starts an empty line

TEST_F(TextLayoutTest, SizeTagRunIsOneThirdLarger) {
  const float plain = Lay("W").width;
  const TextLayoutResult tagged = Lay("<size=133%>W</size>");
  EXPECT_NEAR(tagged.width, 1.33f * plain, 0.01f);
  // The taller run sets the line's height and ascent.
  EXPECT_NEAR(tagged.lines[0].height, regular_->LineHeight(40.0f * 1.33f), 0.01f);
  const TextLayoutResult mixed = Lay("Lv <size=133%>12</size>");
  // Only \"12\" is enlarged, so the extra width is 0.33 times its plain width.
  EXPECT_NEAR(mixed.width - Lay("Lv 12").width, 0.33f * Lay("12").width, 0.05f);
  EXPECT_NEAR(mixed.lines[0].ascent, regular_->Ascent(40.0f * 1.33f), 0.01f);
}

// A plain TEST rather than the fixture, so it runs even where the real fonts cannot be loaded.
TEST(TextLayoutPlaceholder, MeasuresWithoutAFontFile) {
  // Has to exist before the load that is meant to fail, or the error message would not be
  // captured.
  LogCapture cap;
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "Cannot open font file"));
  const std::shared_ptr<Font> none = Font::Placeholder();
  TextStyle base;
  base.size = 20.0f;
  const TextLayoutResult r = TextLayout::Layout(RichText::Parse("ab", base), *none, *none, {});
  EXPECT_GT(r.width, 0.0f);
  // The placeholder supplies widths for layout but no glyph to draw.
  EXPECT_EQ(none->AtlasGlyphFor(U'a'), nullptr);
}

}  // namespace
}  // namespace engine::ui
