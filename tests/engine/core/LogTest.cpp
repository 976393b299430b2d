// The log's channels: a subsystem's lines carry its name in brackets, captures keep the text.
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::LogLevel;
using testing::HasSubstr;

// A logger is just a channel name that can be a compile-time constant; both tests below write
// through this one.
constexpr engine::Logger SoundLog{"sound"};

TEST(LogTest, AChannelLinePrintsTheChannelInBracketsBeforeTheMessage) {
  // The level is set on Log itself, not on a logger, so it holds for every channel. Info lets both
  // the warning and the info line through.
  engine::Log::SetConsoleLevel(LogLevel::Info);
  // Capturing must start before the first write, and GetCapturedStderr ends it and hands over the
  // text.
  testing::internal::CaptureStderr();
  SoundLog.Warning("未登録のSE {} を再生しようとしました", 99);
  engine::Log::Info("fps: 60.00");
  const std::string console = testing::internal::GetCapturedStderr();
  EXPECT_THAT(console, HasSubstr("[warning] [sound] 未登録のSE 99 を再生しようとしました\n"));
  // Without a channel the message follows the level directly, with no empty brackets between them.
  EXPECT_THAT(console, HasSubstr("[info] fps: 60.00\n"));
}

TEST(LogTest, ACaptureKeepsTheMessageAsGivenAndTheChannelBesideIt) {
  struct Case {
    const char* name;     // what is logged
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*write)();      // logs it
    LogLevel level;       // the recorded level
    const char* message;  // the recorded text
    const char* channel;  // the recorded channel
  };
  const Case cases[] = {
      {"channel, no arguments", [] { SoundLog.Info("no scene to hold the audio channels"); },
       LogLevel::Info, "no scene to hold the audio channels", "sound"},
      {"channel, formatted", [] { engine::Logger{"production"}.Error("{} of {}", 3, 2); },
       LogLevel::Error, "3 of 2", "production"},
      {"plain log", [] { engine::Log::Warning("fps: {:.2f}", 29.5); }, LogLevel::Warning,
       "fps: 29.50", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The console is set to show errors only, yet the info and warning cases must still be
    // recorded: a capture does not depend on the console level.
    engine::Log::SetConsoleLevel(LogLevel::Error);
    engine::LogCapture capture;
    c.write();
    // The level goes back before the checks, since a failing ASSERT leaves the test at once and
    // would pass the Error level on to later tests.
    engine::Log::SetConsoleLevel(LogLevel::Info);
    ASSERT_EQ(capture.Entries().size(), 1u);
    const engine::LogEntry& entry = capture.Entries()[0];
    EXPECT_EQ(entry.level, c.level);
    EXPECT_EQ(entry.message, c.message);
    EXPECT_EQ(entry.channel, c.channel);
  }
}

}  // namespace
