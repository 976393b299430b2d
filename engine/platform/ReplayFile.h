// ReplayFile: a recorded session as a small line-oriented text (the format is in docs/replays.md):
// what the session ran with — the seed, the data version, the screen and its safe area, the wall
// clock at its start, the identifier a fresh device makes, the app's switches and the saved
// preference file it started from — then its input frame by frame, with the frame times the host
// stepped, and the frame count it quit at. Writes the lines a recorder appends as it goes and
// reads a whole file back, naming the line of the first fault in a malformed one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/platform/HostOptions.h"

namespace engine::platform {

// What a session ran with: everything besides its input that decides what it did.
struct ReplayHeader {
  std::string magic;               // the file's first word, the app's name for its replays
  std::uint64_t seed = 1;          // the scene's random seed
  std::string dataVersion;         // the build's data version (an opaque word, no spaces)
  int width = 540;                 // screen pixels at the start
  int height = 960;                // screen pixels at the start
  ScreenInsets safeArea;           // pixels cut off at each edge
  std::int64_t clockSeconds = 0;   // the wall clock at the start, seconds since 1970 (UTC)
  std::string advertisingId;       // the identifier a fresh device makes; empty for none
  std::vector<std::string> flags;  // the app's switches (words of a-z, 0-9 and '-')
  bool operator==(const ReplayHeader&) const = default;
};

// One line of a session's course.
struct ReplayEvent {
  enum class Kind {
    FrameTime,    // the host's frame time from this frame on
    PointerDown,  // the pointer events, as fed to Input
    PointerMove,
    PointerUp,
    Text,       // keyboard text for the UI
    Backspace,  // keyboard keys for the UI
    Enter,
    Size,    // the screen took a new size
    Pause,   // the application was paused
    Resume,  // and resumed
  };

  long frame = 0;               // the frame it comes before (Time::frameCount() then)
  Kind kind = Kind::FrameTime;  // what it is
  float seconds = 0.0f;         // FrameTime: the frame time
  Vec2 position{0.0f};          // pointer events: screen pixels, origin bottom-left
  int width = 0;                // Size: pixels
  int height = 0;               // Size: pixels
  std::string text;             // Text: the bytes typed
  bool operator==(const ReplayEvent&) const = default;
};

class ReplayFile {
 public:
  static constexpr int kFormatVersion = 1;     // the format this build writes and reads
  static constexpr int kMaxScreenSide = 8192;  // the largest screen side a file gives, pixels
  // The largest frame number a file gives: 46 hours at 60 frames a second, some minutes of
  // headless replay.
  static constexpr long kMaxFrames = 10000000L;

  ReplayHeader header;               // what the session ran with
  std::optional<std::string> start;  // the preference file's bytes at the start; none: fresh
  std::vector<ReplayEvent> events;   // in order of frames (never decreasing)
  std::optional<long> endFrame;      // frames stepped at a clean quit; none after a crash

  // The first two lines: the header (beginning with its magic word) and the start.
  static std::string HeadText(const ReplayHeader& header, const std::optional<std::string>& start);
  // One event's line, with its newline.
  static std::string EventLine(const ReplayEvent& event);
  // The last line: the session quit after `frames` frames.
  static std::string EndLine(long frames);
  // The whole file.
  std::string Text() const;

  // The file in `text`, which must begin with the word `magic`; on a fault nullopt, with `error`
  // set to "line N: what is wrong".
  static std::optional<ReplayFile> Parse(std::string_view text, std::string_view magic,
                                         std::string& error);

  // The frames a replay steps: endFrame, or without it up to and including the frame of the last
  // event (a session that crashed did so in or after that frame).
  long FramesToPlay() const;

  // Bytes as one line's value: printable ASCII stays (a backslash doubled), everything else is
  // \xHH, and so is a space at the end and a lone "-" (which means "none").
  static std::string Escape(std::string_view bytes);
  // The bytes of an escaped value, or nullopt when an escape is broken.
  static std::optional<std::string> Unescape(std::string_view text);
};

}  // namespace engine::platform
