// Which output an OILJET_AUDIO value names.
#include "engine/audio/AudioOutput.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Log.h"

namespace {

using engine::AudioOutput;
using Kind = engine::AudioOutput::Kind;

struct ParseCase {
  const char* text;  // the variable's value
  // When false, Parse must return no value, and the kind and wave columns of that row are not
  // compared.
  bool valid;        // names an output
  Kind kind;         // which one
  const char* wave;  // Wave: the file
};

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, NamesTheOutput) {
  const ParseCase& c = GetParam();
  const auto output = AudioOutput::Parse(c.text);
  // Has to be an ASSERT: the checks below dereference the optional, which must hold a value by
  // then.
  ASSERT_EQ(output.has_value(), c.valid) << c.text;
  if (!c.valid) return;
  EXPECT_EQ(output->kind, c.kind);
  EXPECT_EQ(output->waveFile.string(), c.wave);
}

// Names are case-sensitive ("Null" is refused), "wave:" needs a path after it, and an empty value
// counts as the default output.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseTable,
    testing::Values(
        ParseCase{"", true, Kind::Default, ""}, ParseCase{"default", true, Kind::Default, ""},
        ParseCase{"null", true, Kind::Null, ""},
        ParseCase{"wave:/tmp/mix.wav", true, Kind::Wave, "/tmp/mix.wav"},
        ParseCase{"loopback", true, Kind::Loopback, ""}, ParseCase{"off", true, Kind::Silent, ""},
        ParseCase{"silent", true, Kind::Silent, ""}, ParseCase{"wave:", false, Kind::Default, ""},
        ParseCase{"Null", false, Kind::Default, ""}, ParseCase{"alsa", false, Kind::Default, ""}));

TEST(AudioOutput, UnknownEnvironmentValueWarnsAndUsesTheDefault) {
  ::setenv("OILJET_AUDIO", "speakers", 1);
  // The capture must exist before the variable is read, or the warning would be missed.
  engine::LogCapture cap;
  const AudioOutput output = AudioOutput::FromEnvironment("OILJET_AUDIO");
  ::unsetenv("OILJET_AUDIO");
  // An unusable value is not an error for the caller: it gets the default output, and the warning
  // quotes the text.
  EXPECT_EQ(output.kind, Kind::Default);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "speakers"));
}

}  // namespace
