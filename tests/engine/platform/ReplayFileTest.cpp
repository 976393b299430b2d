// The replay file's text: a file of every kind of line reads back into the same session and
// writes out as the same text; values escape so that any bytes fit on a line; a malformed file
// is refused with the line of its first fault.
#include "engine/platform/ReplayFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::platform::ReplayEvent;
using engine::platform::ReplayFile;
using Kind = ReplayEvent::Kind;

// The game's replay files begin with this word; the engine reads whichever it is handed.
constexpr const char* kMagic = "oiljet-replay";

// A session of every kind of line: a window of 1080x2400 with a notch, resized and paused, the
// debug menu's stage typed in, and a start whose bytes need escapes.
const char* const kEveryKind =
    "oiljet-replay 1 seed=7 data=00ff00ff00ff00ff size=1080x2400 safe=0,90,0,60 clock=1738367999 "
    "id=123e4567-e89b-42d3-a456-426614174000 flags=development,donut-chain\n"
    "start {\"a\": \"\\\\ \\xc3\\xa9\"}\\x0a\n"
    "0 dt 0.033\n"
    "0 down 270 480.5\n"
    "1 move -3.25 1e-05\n"
    "1 dt 0.034\n"
    "2 up 271 481\n"
    "2 text 12 a\\x20\n"
    "2 backspace\n"
    "2 enter\n"
    "3 size 960x540\n"
    "4 pause\n"
    "5 resume\n"
    "end 6\n";

// Comparing the text alone would miss a field that is read wrongly and written back the same wrong
// way, so the header, the start and a sample of the events are checked first.
TEST(ReplayFile, AFileOfEveryKindOfLineReadsBackAndWritesTheSameText) {
  std::string error;
  const auto file = ReplayFile::Parse(kEveryKind, kMagic, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->header.seed, 7u);
  EXPECT_EQ(file->header.dataVersion, "00ff00ff00ff00ff");
  EXPECT_EQ(file->header.width, 1080);
  EXPECT_EQ(file->header.height, 2400);
  // The four cuts are left, top, right and bottom, so 0,90,0,60 gives 90 at the top and 60 at the
  // bottom.
  EXPECT_EQ(file->header.safeArea.top, 90);
  EXPECT_EQ(file->header.safeArea.bottom, 60);
  EXPECT_EQ(file->header.clockSeconds, 1738367999);
  EXPECT_EQ(file->header.advertisingId, "123e4567-e89b-42d3-a456-426614174000");
  EXPECT_EQ(file->header.flags, (std::vector<std::string>{"development", "donut-chain"}));
  // The line holds a doubled backslash, two bytes written as \xc3\xa9 and a closing \x0a; they
  // come back as one backslash, the raw bytes and a newline.
  EXPECT_EQ(file->start, std::optional<std::string>("{\"a\": \"\\ \xc3\xa9\"}\n"));
  // The eleven lines from the first dt to resume become events, indexed from 0 in file order. The
  // end line isn't one of them; it goes to endFrame.
  ASSERT_EQ(file->events.size(), 11u);
  EXPECT_EQ(file->events[0], (ReplayEvent{0, Kind::FrameTime, 0.033f}));
  EXPECT_EQ(file->events[1], (ReplayEvent{0, Kind::PointerDown, 0.0f, {270.0f, 480.5f}}));
  EXPECT_EQ(file->events[2], (ReplayEvent{1, Kind::PointerMove, 0.0f, {-3.25f, 1e-05f}}));
  EXPECT_EQ(file->events[5].text, "12 a ");
  EXPECT_EQ(file->events[8], (ReplayEvent{3, Kind::Size, 0.0f, {0.0f, 0.0f}, 960, 540}));
  EXPECT_EQ(file->events[10].kind, Kind::Resume);
  EXPECT_EQ(file->endFrame, std::optional<long>(6));
  EXPECT_EQ(file->FramesToPlay(), 6);
  EXPECT_EQ(file->Text(), kEveryKind);
}

// The values sit where printed digits easily lose something: fractions with no exact binary form,
// a time just under the limit of 1000, 2 to the 24th, and positions near the largest and smallest
// normal floats, with both signs.
TEST(ReplayFile, FrameTimesAndPositionsKeepEveryBitOfTheirFloats) {
  ReplayFile file;
  file.header.magic = kMagic;
  file.header.dataVersion = "d";
  const float times[] = {1.0f / 30.0f, 0.1f, 1.0f / 60.0f, 999.99994f};
  const float places[] = {16777216.0f, 3.4e38f, 1.17549435e-38f, -0.1f};
  for (int i = 0; i < 4; ++i) {
    file.events.push_back({0, Kind::FrameTime, times[i]});
    file.events.push_back({0, Kind::PointerMove, 0.0f, {places[i], -places[i]}});
  }
  std::string error;
  const auto back = ReplayFile::Parse(file.Text(), kMagic, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->events, file.events);
  // These digits are just enough to name the float nearest 1/30; 0.033333333 would read back as
  // the float just below it.
  EXPECT_EQ(ReplayFile::EventLine(file.events[0]), "0 dt 0.033333335\n");
}

// Only magic and dataVersion are set, so the expected text also pins the header's defaults: seed
// 1, a 540x960 screen, no cuts and clock 0.
TEST(ReplayFile, AFreshStartAndNoIdOrFlagsAreWrittenAsDashes) {
  ReplayFile file;
  file.header.magic = kMagic;
  file.header.dataVersion = "abc";
  EXPECT_EQ(file.Text(),
            "oiljet-replay 1 seed=1 data=abc size=540x960 safe=0,0,0,0 clock=0 id=- flags=-\n"
            "start -\n");
  std::string error;
  const auto back = ReplayFile::Parse(file.Text(), kMagic, error);
  ASSERT_TRUE(back) << error;
  EXPECT_FALSE(back->start);
  EXPECT_EQ(back->header, file.header);
  EXPECT_FALSE(back->endFrame);
  // With no events and no end there is nothing to play, and such a file is accepted without any
  // frame time.
  EXPECT_EQ(back->FramesToPlay(), 0);
}

// The length comes from the last event here: frame 41 counts, so frames 0 to 41 make 42. The
// comment, the empty line and the carriage return are passed over, and one frame time at frame 0
// is enough.
TEST(ReplayFile, WithoutAnEndTheLastEventsFrameIsPlayedToo) {
  std::string error;
  const auto file = ReplayFile::Parse(
      "oiljet-replay 1 seed=1 data=d size=540x960 safe=0,0,0,0 clock=0 id=- flags=-\n"
      "start -\n"
      "# a comment, and an empty line\n"
      "\n"
      "0 dt 0.05\r\n"
      "41 down 1 2\n",
      kMagic, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->events.size(), 2u);
  EXPECT_EQ(file->FramesToPlay(), 42);
}

TEST(ReplayFile, ReadsOnlyAFileThatBeginsWithTheMagicItIsHanded) {
  ReplayFile file;
  file.header.magic = "other-replay";
  file.header.dataVersion = "d";
  EXPECT_EQ(file.Text().substr(0, 15), "other-replay 1 ");
  std::string error;
  const auto back = ReplayFile::Parse(file.Text(), "other-replay", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->header.magic, "other-replay");

  EXPECT_FALSE(ReplayFile::Parse(file.Text(), "oiljet-replay", error));
  EXPECT_EQ(error, "line 1: this is not a replay file (it must begin with 'oiljet-replay')");
  // The whole first word must match, so a mere prefix of it is refused too. The error names the
  // magic the caller asked for, not the one found.
  EXPECT_FALSE(ReplayFile::Parse(file.Text(), "other", error));
  EXPECT_EQ(error, "line 1: this is not a replay file (it must begin with 'other')");
}

struct EscapeCase {
  const char* bytes;
  const char* escaped;
};

// Escaping depends on place as well as on the byte: a space inside the text stays while one at the
// end becomes \x20, and a dash is escaped when it is the whole value, where it would otherwise
// mean that there is none.
TEST(ReplayFile, ValuesEscapeWhatALineCannotHoldAndReadBack) {
  const EscapeCase cases[] = {
      {"plain text", "plain text"},
      {"trailing ", "trailing\\x20"},
      {"-", "\\x2d"},
      {"--", "--"},
      {"a\\b", "a\\\\b"},
      {"\n\t\r", "\\x0a\\x09\\x0d"},
      {"\xe3\x81\x82", "\\xe3\\x81\\x82"},
      {"", ""},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(ReplayFile::Escape(c.bytes), c.escaped) << c.bytes;
    EXPECT_EQ(ReplayFile::Unescape(c.escaped), std::optional<std::string>(c.bytes)) << c.escaped;
  }
  // The table's C strings end at a zero byte, so that byte is checked apart, with explicit
  // lengths.
  EXPECT_EQ(ReplayFile::Unescape(std::string_view("\\x00", 4)), std::string(1, '\0'));
  // Too few hex digits, a digit that isn't hex, an unknown escape such as \n, and a backslash with
  // nothing after it all give no value.
  for (const char* broken : {"\\", "\\x4", "\\xg0", "\\n", "a\\"})
    EXPECT_FALSE(ReplayFile::Unescape(broken)) << broken;
}

// One faulty file and the exact message Parse must give, line number included. The name becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct MalformedCase {
  const char* name;
  std::string text;
  std::string error;
};

const std::string kHead =
    "oiljet-replay 1 seed=1 data=d size=540x960 safe=0,0,0,0 clock=0 id=- flags=-\nstart -\n";

class ReplayFileMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(ReplayFileMalformedTest, IsRefusedWithTheLineOfItsFault) {
  std::string error;
  EXPECT_FALSE(ReplayFile::Parse(GetParam().text, kMagic, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayFileMalformedTest,
    testing::Values(
        MalformedCase{"Empty", "", "line 1: the file is empty"},
        MalformedCase{"NotAReplay", "{\"version\": 1}\n",
                      "line 1: this is not a replay file (it must begin with 'oiljet-replay')"},
        MalformedCase{"LaterFormat", "oiljet-replay 2 seed=1\n",
                      "line 1: format version 2 is not one this build reads (1)"},
        MalformedCase{"NoClock",
                      "oiljet-replay 1 seed=1 data=d size=540x960 safe=0,0,0,0 id=- flags=-\n",
                      "line 1: the header has no clock="},
        MalformedCase{"UnknownField", "oiljet-replay 1 seed=1 speed=2\n",
                      "line 1: 'speed=2' is not a header field (seed=, data=, size=, safe=, "
                      "clock=, id=, flags=)"},
        MalformedCase{"HugeSize",
                      "oiljet-replay 1 seed=1 data=d size=9000x960 safe=0,0,0,0 clock=0 id=- "
                      "flags=-\n",
                      "line 1: the header's size= cannot be '9000x960'"},
        MalformedCase{"SafeAreaLeavesNothing",
                      "oiljet-replay 1 seed=1 data=d size=540x960 safe=300,0,240,0 clock=0 id=- "
                      "flags=-\n",
                      "line 1: the header's safe= leaves nothing of its size="},
        MalformedCase{"BadFlag",
                      "oiljet-replay 1 seed=1 data=d size=540x960 safe=0,0,0,0 clock=0 id=- "
                      "flags=Development\n",
                      "line 1: the header's flags= cannot be 'Development'"},
        MalformedCase{"NoStart", kHead.substr(0, kHead.find('\n') + 1) + "0 dt 0.1\n",
                      "line 2: the second line must be 'start -' or 'start ' and the saved "
                      "preference file"},
        MalformedCase{"UnknownEvent", kHead + "0 dt 0.1\n0 jump\n",
                      "line 4: 'jump' is not an event (dt, down, move, up, text, backspace, "
                      "enter, size, pause, resume)"},
        MalformedCase{"FramesGoBack", kHead + "0 dt 0.1\n5 down 1 1\n4 up 1 1\n",
                      "line 5: frame 4 comes after frame 5"},
        MalformedCase{"NotANumber", kHead + "0 dt 0.1\n1 down 1 nan\n",
                      "line 4: '1 nan' is not a screen position"},
        MalformedCase{"MissingY", kHead + "0 dt 0.1\n1 move 1\n",
                      "line 4: 'move' needs the x and y of the pointer in pixels"},
        MalformedCase{"NegativeFrameTime", kHead + "0 dt -0.1\n",
                      "line 3: '-0.1' is not a frame time (seconds from 0 to 1000)"},
        MalformedCase{"NoFirstFrameTime", kHead + "3 dt 0.1\n",
                      "line 3: the first frame time must be given for frame 0"},
        MalformedCase{"NoFrameTimeAtAll", kHead + "0 down 1 1\nend 2\n",
                      "line 4: no frame time is given for frame 0 ('0 dt SECONDS')"},
        MalformedCase{"WordsAfterEnter", kHead + "0 dt 0.1\n0 enter now\n",
                      "line 4: 'enter' takes nothing after it"},
        MalformedCase{"BrokenEscape", kHead + "0 dt 0.1\n0 text a\\q\n",
                      "line 4: the text has a broken \\ escape (\\\\ or \\xHH)"},
        MalformedCase{"EndBeforeLastEvent", kHead + "0 dt 0.1\n9 up 1 1\nend 8\n",
                      "line 5: the session ends at frame 8, before frame 9 of an earlier line"},
        MalformedCase{"LinesAfterEnd", kHead + "0 dt 0.1\nend 8\n8 up 1 1\n",
                      "line 5: nothing may follow the end (line 4)"},
        MalformedCase{"EndBeyondTheLongestSession", kHead + "0 dt 0.1\nend 1000000000\n",
                      "line 4: 'end' needs the frames stepped, a whole number up to 10000000"},
        MalformedCase{"FrameWithSign", kHead + "+1 dt 0.1\n",
                      "line 3: '+1' is not a frame number (a whole number up to 10000000) or "
                      "'end'"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

}  // namespace
