// The oiljet command line's screen options: --size and --safe-area, good values and bad ones with
// the message each gets, and the help text naming them.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One accepted command line with the values it must give; an option left out of args is expected
// at its default, 540x960 or no inset.
struct GoodCase {
  const char* name;
  std::vector<std::string> args;
  int width, height;             // expected --size
  int left, top, right, bottom;  // expected --safe-area
};

// Adds nothing to its base; TEST_P needs a fixture type that carries the parameter.
class CommandLineGoodTest : public testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineGoodTest, ScreenOptionsAreParsed) {
  const GoodCase& c = GetParam();
  std::string error;
  const auto options = app::ParseCommandLine(c.args, error);
  // Has to be an ASSERT, since the lines below dereference the result. On failure the parser's own
  // message is printed.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->width, c.width);
  EXPECT_EQ(options->height, c.height);
  EXPECT_EQ(options->safeArea.left, c.left);
  EXPECT_EQ(options->safeArea.top, c.top);
  EXPECT_EQ(options->safeArea.right, c.right);
  EXPECT_EQ(options->safeArea.bottom, c.bottom);
}

// Giving one option must leave the other at its default, and SafeAreaBeforeSize shows that their
// order is free. Its four insets all differ, so a mix-up of two edges would fail. The name of each
// case becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineGoodTest,
    testing::Values(GoodCase{"Defaults", {}, 540, 960, 0, 0, 0, 0},
                    GoodCase{"TallScreen", {"--size", "1080x2400"}, 1080, 2400, 0, 0, 0, 0},
                    GoodCase{
                        "NotchAndHomeBar", {"--safe-area", "0,90,0,60"}, 540, 960, 0, 90, 0, 60},
                    GoodCase{"SafeAreaBeforeSize",
                             {"--safe-area", "12,140,8,96", "--size", "1080x2400"},
                             1080,
                             2400,
                             12,
                             140,
                             8,
                             96},
                    GoodCase{"AllZero", {"--safe-area", "0,0,0,0"}, 540, 960, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

// One refused command line, used by both the screen option tests and the replay tests below.
struct BadCase {
  const char* name;
  std::vector<std::string> args;
  std::string error;  // the whole message
};

// The value is quoted just as it was typed, so "1080x" must give a message ending in: not '1080x'.
std::string SizeError(const std::string& value) {
  return "--size needs WIDTHxHEIGHT in whole pixels from 1 to 8192, such as 1080x2400, not '" +
         value + "'";
}
std::string SafeAreaError(const std::string& value) {
  return "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in whole non-negative pixels, such as "
         "0,90,0,60, not '" +
         value + "'";
}

// Takes the option's name because --seconds and --at share the wording and the range.
std::string SecondsError(const std::string& option, const std::string& value) {
  return option + " needs a number of game seconds from 0 to 1000000, not '" + value + "'";
}

class CommandLineBadTest : public testing::TestWithParam<BadCase> {};

// A refusal has two halves, both checked: no options come back, and the message equals the
// expected one in full, so any change of wording in the parser must be repeated here.
TEST_P(CommandLineBadTest, ABadScreenOptionIsRefusedWithAClearMessage) {
  const BadCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(app::ParseCommandLine(c.args, error));
  EXPECT_EQ(error, c.error);
}

// An option without a value has a message of its own, apart from a malformed value. NaN needs its
// own cases because comparisons with it are false, so a plain "below 0 or above the limit" test
// would let it through. Insets that use up the whole screen are refused too: 300 + 240 is exactly
// the width of 540. In the last case --size comes after --safe-area, yet the message names
// 1080x1000, so the fit must be judged once all options are read.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineBadTest,
    testing::Values(
        BadCase{"SizeMissing", {"--size"}, "--size needs a value"},
        BadCase{"SizeOneNumber", {"--size", "1080"}, SizeError("1080")},
        BadCase{"SizeNoHeight", {"--size", "1080x"}, SizeError("1080x")},
        BadCase{"SizeThreeParts", {"--size", "1080x2400x3"}, SizeError("1080x2400x3")},
        BadCase{"SizeNegative", {"--size", "-1080x2400"}, SizeError("-1080x2400")},
        BadCase{"SizePlusSign", {"--size", "+1080x2400"}, SizeError("+1080x2400")},
        BadCase{"SizeZero", {"--size", "0x960"}, SizeError("0x960")},
        BadCase{"SizeTooLarge", {"--size", "1080x9000"}, SizeError("1080x9000")},
        BadCase{"SizeCapitalX", {"--size", "1080X2400"}, SizeError("1080X2400")},
        BadCase{"SizeFraction", {"--size", "1080.5x2400"}, SizeError("1080.5x2400")},
        BadCase{"SizeSpaces", {"--size", "1080 x 2400"}, SizeError("1080 x 2400")},
        BadCase{"SecondsNan", {"--seconds", "nan"}, SecondsError("--seconds", "nan")},
        BadCase{"SecondsInfinite", {"--seconds", "inf"}, SecondsError("--seconds", "inf")},
        BadCase{"SecondsBeyondTheLimit",
                {"--seconds", "1000000.5"},
                SecondsError("--seconds", "1000000.5")},
        BadCase{
            "AtInfinite", {"--at", "inf", "--screenshot", "s.png"}, SecondsError("--at", "inf")},
        BadCase{"AtNegativeNan", {"--at", "-nan"}, SecondsError("--at", "-nan")},
        BadCase{"SafeAreaMissing", {"--safe-area"}, "--safe-area needs a value"},
        BadCase{"SafeAreaThreeEdges", {"--safe-area", "0,90,0"}, SafeAreaError("0,90,0")},
        BadCase{"SafeAreaFiveEdges", {"--safe-area", "0,90,0,60,1"}, SafeAreaError("0,90,0,60,1")},
        BadCase{"SafeAreaNegative", {"--safe-area", "0,-90,0,60"}, SafeAreaError("0,-90,0,60")},
        BadCase{"SafeAreaEmptyEdge", {"--safe-area", "0,,0,60"}, SafeAreaError("0,,0,60")},
        BadCase{"SafeAreaWords", {"--safe-area", "a,b,c,d"}, SafeAreaError("a,b,c,d")},
        BadCase{"SafeAreaWiderThanTheScreen",
                {"--safe-area", "300,0,240,0"},
                "--safe-area 300,0,240,0 leaves nothing of a 540x960 screen"},
        BadCase{"SafeAreaTallerThanTheSmallerSize",
                {"--safe-area", "0,500,0,500", "--size", "1080x1000"},
                "--safe-area 0,500,0,500 leaves nothing of a 1080x1000 screen"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Looks for fragments only, so the text around them may change freely. The default size named here
// is the one the Defaults case expects.
TEST(CommandLineHelpTest, TheHelpTextNamesTheScreenOptions) {
  const std::string help = app::HelpText();
  EXPECT_NE(help.find("--size WxH"), std::string::npos);
  EXPECT_NE(help.find("(default 540x960)"), std::string::npos);
  EXPECT_NE(help.find("--safe-area L,T,R,B"), std::string::npos);
}

// These limits are written out as text, so changing one means changing the help and this test
// together. The 1000000 is also the upper end in SecondsError.
TEST(CommandLineHelpTest, TheHelpTextGivesTheLongestRunsAndReplays) {
  const std::string help = app::HelpText();
  EXPECT_NE(help.find("stop at game time T (at most 1000000)"), std::string::npos);
  EXPECT_NE(help.find("a file gives at most 10000000 frames"), std::string::npos);
}

// The limit itself is allowed; together with the refused 1000000.5 this pins the boundary from
// both sides. As a plain TEST it is registered apart from the parameterised cases, whose suite
// name starts with "Cases/". The exact comparison works because a double holds 1000000 exactly.
TEST(CommandLineGoodTest, TheLongestRunIsAccepted) {
  std::string error;
  const auto options = app::ParseCommandLine({"--seconds", "1000000"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->seconds, 1000000.0);
}

// ---- --record and --replay ----

TEST(CommandLineReplayTest, ARecordingKeepsEveryOptionAndAReplayRunsHeadless) {
  std::string error;
  // A seed and the bot may go with a recording, while the cases below refuse both with a replay.
  const auto recording =
      app::ParseCommandLine({"--record", "r.txt", "--autoplay", "--seed", "7"}, error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->recordPath, "r.txt");
  EXPECT_EQ(recording->seed, 7u);
  // Recording alone must not switch headless on, whereas the replay below turns it on without
  // being asked.
  EXPECT_FALSE(recording->headless);
  // --data-dir is still allowed here, unlike the options that would change the session being
  // replayed.
  const auto replay = app::ParseCommandLine({"--replay", "r.txt", "--data-dir", "B"}, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->replayPath, "r.txt");
  EXPECT_EQ(replay->dataDir, "B");
  EXPECT_TRUE(replay->headless);
}

// A separate fixture keeps these cases out of the screen option suite, though the row type and the
// checks are the same.
class CommandLineReplayBadTest : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineReplayBadTest, IsRefusedWithAClearMessage) {
  const BadCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(app::ParseCommandLine(c.args, error));
  EXPECT_EQ(error, c.error);
}

// The bot case puts --autoplay before --replay and the seed case puts --seed after it, so a
// conflict must be found in either order. In each conflict the message names the other option, not
// --replay, as the one that cannot be given. An empty file name is told apart from a missing
// value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineReplayBadTest,
    testing::Values(
        BadCase{"RecordMissing", {"--record"}, "--record needs a value"},
        BadCase{"ReplayEmpty", {"--replay", ""}, "--replay needs a file name"},
        BadCase{"ReplayWithSeed",
                {"--replay", "r.txt", "--seed", "3"},
                "--seed cannot be given with --replay: the replay plays its session as recorded"},
        BadCase{"ReplayWithTheBot",
                {"--autoplay", "--replay", "r.txt"},
                "--autoplay cannot be given with --replay: the replay plays its session as "
                "recorded"},
        BadCase{"ReplayAndRecord",
                {"--replay", "r.txt", "--record", "s.txt"},
                "--record cannot be given with --replay: the replay plays its session as "
                "recorded"},
        BadCase{"RecordASceneOfDevelopment",
                {"--development", "--scene", "smoke", "--record", "r.txt"},
                "--record records the game, not a development scene"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
