/*
 * Turns a recorded session into lines of text and back: a header, the saved preferences it started
 * from, events in frame order and an optional end line. Text builds the file from HeadText,
 * EventLine and EndLine; Parse takes it back in one pass, handing the first line to ParseHeader
 * and each event to ParseEvent. Those helpers only say why a line is wrong; Parse puts the line
 * number in front and gives up at the first fault. Both directions share kWords for the event
 * names, and Unescape must stay the inverse of Escape.
 */
#include "engine/platform/ReplayFile.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine::platform {

namespace {

using Kind = ReplayEvent::Kind;

constexpr float kMaxFrameSeconds = 1000.0f;  // a frame time beyond this is a broken file

// The words of the event lines, by kind.
struct KindWord {
  Kind kind;
  std::string_view word;
};
// WordOf writes from this table and ParseEvent reads by it, so renaming a word makes files already
// recorded unreadable. ParseEvent's error text lists the words again by hand.
constexpr KindWord kWords[] = {
    {Kind::FrameTime, "dt"},  {Kind::PointerDown, "down"}, {Kind::PointerMove, "move"},
    {Kind::PointerUp, "up"},  {Kind::Text, "text"},        {Kind::Backspace, "backspace"},
    {Kind::Enter, "enter"},   {Kind::Size, "size"},        {Kind::Pause, "pause"},
    {Kind::Resume, "resume"},
};

std::string_view WordOf(Kind kind) {
  for (const KindWord& w : kWords)
    if (w.kind == kind) return w.word;
  // Reached only by a kind that kWords lacks; ParseEvent would refuse such a line.
  return "?";
}

// The shortest decimal that reads back as the same float.
std::string FloatText(float value) {
  // 32 characters hold any float in its shortest form, so the "0" below is a mere fallback. 0.1f
  // is written as 0.1, whatever the locale.
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// Accepts one spelling per number: "0" and "7" pass, "07", "+7" and "-7" do not. A number too
// large for T fails through ec, and "12x" fails because reading stops before the end. `out` may
// have changed even when this returns false: "12x" leaves 12 in it.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  if (text.empty() || (text.size() > 1 && text[0] == '0') || text[0] == '-' || text[0] == '+')
    return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// from_chars also reads "inf" and "nan", which the isfinite test keeps out. Negative numbers pass,
// so a caller that needs a range checks it itself.
bool ParseFloat(std::string_view text, float& out) {
  if (text.empty() || text[0] == '+') return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool ParseSide(std::string_view text, int& out) {
  return ParseWhole(text, out) && out >= 1 && out <= ReplayFile::kMaxScreenSide;
}

// "WxH", each side from 1 to kMaxScreenSide.
bool ParseSize(std::string_view text, int& width, int& height) {
  // Cut at the first x: "540x960x2" leaves "960x2" for the height, which ParseWhole refuses.
  const size_t x = text.find('x');
  return x != std::string_view::npos && ParseSide(text.substr(0, x), width) &&
         ParseSide(text.substr(x + 1), height);
}

// Splits at every separator; "a  b" gives an empty word, which no field accepts.
std::vector<std::string_view> Split(std::string_view line, char separator = ' ') {
  // Holds at least one word on return, an empty one for an empty line, so callers may read
  // words[0] unchecked. The words are views into `line` and must not outlive it.
  std::vector<std::string_view> words;
  size_t from = 0;
  for (;;) {
    const size_t at = line.find(separator, from);
    words.push_back(line.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return words;
    from = at + 1;
  }
}

// Leaves out the space and the comma, which would split a flag in two when the header is read
// back.
bool IsFlag(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return true;
}

std::string Join(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words)
    out += (out.empty() ? "" : ",") + w;
  return out;
}

// Reads the header line, which begins with `magic`, into `header`; false with `error` (without
// the line number).
bool ParseHeader(std::string_view line, std::string_view magic, ReplayHeader& header,
                 std::string& error) {
  const std::vector<std::string_view> words = Split(line);
  if (magic.empty() || words[0] != magic) {
    error = fmt::format("this is not a replay file (it must begin with '{}')", magic);
    return false;
  }
  header.magic = magic;
  int version = 0;
  if (words.size() < 2 || !ParseWhole(words[1], version)) {
    error = fmt::format("the header gives no format version after '{}'", magic);
    return false;
  }
  // Only an exact match is read: a lower version is refused just as a higher one is.
  if (version != ReplayFile::kFormatVersion) {
    error = fmt::format("format version {} is not one this build reads ({})", version,
                        ReplayFile::kFormatVersion);
    return false;
  }
  constexpr std::string_view kKeys[] = {"seed", "data", "size", "safe", "clock", "id", "flags"};
  // Fields may come in any order but each exactly once: `seen` catches a repeated field inside the
  // loop and a missing one after it.
  bool seen[std::size(kKeys)] = {};
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const size_t eq = word.find('=');
    const std::string_view key = word.substr(0, eq);
    // Cut at the first '=', so a value may hold more of them: "data=a=b" gives "a=b".
    const std::string_view value = eq == std::string_view::npos ? "" : word.substr(eq + 1);
    size_t k = 0;
    while (k < std::size(kKeys) && kKeys[k] != key)
      ++k;
    if (eq == std::string_view::npos || k == std::size(kKeys)) {
      error = fmt::format(
          "'{}' is not a header field (seed=, data=, size=, safe=, clock=, id=, "
          "flags=)",
          word);
      return false;
    }
    if (seen[k]) {
      error = fmt::format("the header gives {}= twice", key);
      return false;
    }
    seen[k] = true;
    bool ok = true;
    if (key == "seed") {
      ok = ParseWhole(value, header.seed);
    } else if (key == "data") {
      ok = !value.empty();
      header.dataVersion = std::string(value);
    } else if (key == "size") {
      ok = ParseSize(value, header.width, header.height);
    } else if (key == "safe") {
      const std::vector<std::string_view> edges = Split(value, ',');
      ScreenInsets& s = header.safeArea;
      ok = edges.size() == 4 && ParseWhole(edges[0], s.left) && ParseWhole(edges[1], s.top) &&
           ParseWhole(edges[2], s.right) && ParseWhole(edges[3], s.bottom);
    } else if (key == "clock") {
      ok = ParseWhole(value, header.clockSeconds);
    } else if (key == "id") {
      ok = !value.empty();
      // HeadText writes "-" for an empty id, because an empty value counts as broken here.
      header.advertisingId = value == "-" ? "" : std::string(value);
    } else if (key == "flags") {
      header.flags.clear();
      if (value != "-") {
        // An empty flag, as in "a,,b", fails IsFlag. Flags are appended even after a bad one,
        // which does no harm because the whole header is then refused.
        for (const std::string_view flag : Split(value, ',')) {
          ok = ok && IsFlag(flag);
          header.flags.emplace_back(flag);
        }
      }
    }
    if (!ok) {
      error = fmt::format("the header's {}= cannot be '{}'", key, value);
      return false;
    }
  }
  for (size_t k = 0; k < std::size(kKeys); ++k) {
    if (!seen[k]) {
      error = fmt::format("the header has no {}=", kKeys[k]);
      return false;
    }
  }
  // Compared only after the loop, since safe= may stand before size=. At least one pixel must
  // remain each way: with a width of 540, side cuts of 270 and 270 are refused, 270 and 269 pass.
  const ScreenInsets& s = header.safeArea;
  if (s.left + s.right >= header.width || s.top + s.bottom >= header.height) {
    error = "the header's safe= leaves nothing of its size=";
    return false;
  }
  return true;
}

// Reads one event line (after its frame number) into `event`; false with `error`.
bool ParseEvent(std::string_view word, std::string_view rest, bool hasRest, ReplayEvent& event,
                std::string& error) {
  const KindWord* found = nullptr;
  for (const KindWord& w : kWords)
    if (w.word == word) found = &w;
  if (!found) {
    error = fmt::format(
        "'{}' is not an event (dt, down, move, up, text, backspace, enter, size, "
        "pause, resume)",
        word);
    return false;
  }
  event.kind = found->kind;
  // hasRest tells "enter" from "enter " with a space after it: the first has no arguments, the
  // second has one empty word and is refused.
  const std::vector<std::string_view> args =
      hasRest ? Split(rest) : std::vector<std::string_view>{};
  auto wants = [&](size_t count, std::string_view what) {
    if (args.size() == count) return true;
    error = count == 0 ? fmt::format("'{}' takes nothing after it", word)
                       : fmt::format("'{}' needs {}", word, what);
    return false;
  };
  switch (event.kind) {
    case Kind::FrameTime:
      if (!wants(1, "the frame time in seconds")) return false;
      // Zero is a valid frame time. ParseFloat has already refused nan, which would slip through
      // both comparisons.
      if (!ParseFloat(args[0], event.seconds) || event.seconds < 0.0f ||
          event.seconds > kMaxFrameSeconds) {
        error = fmt::format("'{}' is not a frame time (seconds from 0 to {})", args[0],
                            kMaxFrameSeconds);
        return false;
      }
      return true;
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      if (!wants(2, "the x and y of the pointer in pixels")) return false;
      // Any finite position is accepted, negative ones too; nothing here compares it with the size
      // of the screen.
      if (!ParseFloat(args[0], event.position.x) || !ParseFloat(args[1], event.position.y)) {
        error = fmt::format("'{} {}' is not a screen position", args[0], args[1]);
        return false;
      }
      return true;
    case Kind::Text: {
      // Uses `rest` unsplit, so spaces inside the text survive, doubled ones included. A bare
      // "text" gives an empty string.
      std::optional<std::string> bytes = ReplayFile::Unescape(hasRest ? rest : "");
      if (!bytes) {
        error = "the text has a broken \\ escape (\\\\ or \\xHH)";
        return false;
      }
      event.text = std::move(*bytes);
      return true;
    }
    case Kind::Size:
      if (!wants(1, "WIDTHxHEIGHT in pixels")) return false;
      if (!ParseSize(args[0], event.width, event.height)) {
        error = fmt::format("'{}' is not a screen size (WIDTHxHEIGHT, each side from 1 to {})",
                            args[0], ReplayFile::kMaxScreenSide);
        return false;
      }
      return true;
    case Kind::Backspace:
    case Kind::Enter:
    case Kind::Pause:
    case Kind::Resume:
      return wants(0, "");
  }
  return false;
}

}  // namespace

std::string ReplayFile::Escape(std::string_view bytes) {
  // On the start line a lone "-" means that there were no saved preferences, so content that is
  // exactly "-" is written as an escape, which Unescape turns back.
  if (bytes == "-") return "\\x2d";
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // A space at the very end is escaped too, so trimming trailing blanks from the file cannot
    // lose it.
    const bool trailingSpace = c == ' ' && i + 1 == bytes.size();
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c < 0x7f && !trailingSpace) {
      out += static_cast<char>(c);
    } else {
      // Line breaks, control bytes and everything from 0x7f up end here, which keeps the result on
      // one line and in plain ASCII: a UTF-8 "é" becomes \xc3\xa9. A carriage return is escaped as
      // well, so Parse cannot mistake it for part of a line ending.
      out += fmt::format("\\x{:02x}", c);
    }
  }
  return out;
}

std::optional<std::string> ReplayFile::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '\\') {
      out += '\\';
      ++i;
      continue;
    }
    unsigned value = 0;
    // i + 3 is the index of the second hex digit, so this also stops the read below from running
    // past the end. In "a\x0ab" the backslash is at 1 and the digits at 3 and 4.
    if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
    const char* digits = text.data() + i + 2;
    const auto [end, ec] = std::from_chars(digits, digits + 2, value, 16);
    // from_chars stops at the first character that is no hex digit, so "\x4g" ends one short and
    // is refused.
    if (ec != std::errc() || end != digits + 2) return std::nullopt;
    out += static_cast<char>(value);
    // Together with the loop's own step this passes all four characters of the escape.
    i += 3;
  }
  return out;
}

// Writes the two lines Parse demands first. The magic and the data version go in unescaped, so
// they must be non-empty and free of spaces to be read back.
std::string ReplayFile::HeadText(const ReplayHeader& h, const std::optional<std::string>& start) {
  const ScreenInsets& s = h.safeArea;
  return fmt::format(
      "{} {} seed={} data={} size={}x{} safe={},{},{},{} clock={} id={} flags={}\n"
      "start {}\n",
      h.magic, kFormatVersion, h.seed, h.dataVersion, h.width, h.height, s.left, s.top, s.right,
      s.bottom, h.clockSeconds, h.advertisingId.empty() ? "-" : h.advertisingId,
      h.flags.empty() ? "-" : Join(h.flags), start ? Escape(*start) : "-");
}

// Gives one whole line with its line break, in the form ParseEvent reads. Finite floats go through
// FloatText, so a replay gets exactly the values recorded.
std::string ReplayFile::EventLine(const ReplayEvent& e) {
  const std::string_view word = WordOf(e.kind);
  switch (e.kind) {
    case Kind::FrameTime:
      return fmt::format("{} {} {}\n", e.frame, word, FloatText(e.seconds));
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
      return fmt::format("{} {} {} {}\n", e.frame, word, FloatText(e.position.x),
                         FloatText(e.position.y));
    case Kind::Text:
      return fmt::format("{} {} {}\n", e.frame, word, Escape(e.text));
    case Kind::Size:
      return fmt::format("{} {} {}x{}\n", e.frame, word, e.width, e.height);
    case Kind::Backspace:
    case Kind::Enter:
    case Kind::Pause:
    case Kind::Resume:
      break;
  }
  return fmt::format("{} {}\n", e.frame, word);
}

std::string ReplayFile::EndLine(long frames) {
  return fmt::format("end {}\n", frames);
}

// Comments and empty lines of a parsed file are not kept, so they are gone when it is written
// again.
std::string ReplayFile::Text() const {
  std::string out = HeadText(header, start);
  for (const ReplayEvent& e : events)
    out += EventLine(e);
  if (endFrame) out += EndLine(*endFrame);
  return out;
}

long ReplayFile::FramesToPlay() const {
  // The end line counts frames while events number them from 0. Without an end line, a last event
  // at frame 7 means 8 frames to play.
  if (endFrame) return *endFrame;
  return events.empty() ? 0 : events.back().frame + 1;
}

std::optional<ReplayFile> ReplayFile::Parse(std::string_view text, std::string_view magic,
                                            std::string& error) {
  ReplayFile file;
  int number = 0;   // the line's number, from 1
  int content = 0;  // lines that are neither empty nor comments
  int endLine = 0;  // the end line's number, once read
  int firstDt = 0;  // the first frame time's line number
  size_t from = 0;
  // Takes `number` by reference, so the message names the line being read when it is called.
  auto fail = [&](const std::string& why) {
    error = fmt::format("line {}: {}", number, why);
    return std::nullopt;
  };
  while (from < text.size()) {
    size_t to = text.find('\n', from);
    // The last line needs no line break; `from` then lands past the end and the loop stops.
    if (to == std::string_view::npos) to = text.size();
    std::string_view line = text.substr(from, to - from);
    from = to + 1;
    ++number;
    // Accepts files whose lines end in CR LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped lines still count in `number` but not in `content`, so comments may stand anywhere,
    // even before the header, and errors still name the right line.
    if (line.empty() || line[0] == '#') continue;
    ++content;
    if (content == 1) {
      std::string why;
      if (!ParseHeader(line, magic, file.header, why)) return fail(why);
      continue;
    }
    if (content == 2) {
      if (!line.starts_with("start "))
        return fail("the second line must be 'start -' or 'start ' and the saved preference file");
      // 6 is the length of "start ". Nothing after it gives an empty saved file, which differs
      // from "-", where `start` stays unset.
      const std::string_view value = line.substr(6);
      if (value != "-") {
        file.start = Unescape(value);
        if (!file.start) return fail("the start has a broken \\ escape (\\\\ or \\xHH)");
      }
      continue;
    }
    if (endLine) return fail(fmt::format("nothing may follow the end (line {})", endLine));
    const size_t space = line.find(' ');
    const std::string_view first = line.substr(0, space);
    const std::string_view after = space == line.npos ? "" : line.substr(space + 1);
    if (first == "end") {
      long frames = 0;
      if (!ParseWhole(after, frames) || frames > kMaxFrames)
        return fail(
            fmt::format("'end' needs the frames stepped, a whole number up to {}", kMaxFrames));
      // An event at the end count itself is accepted: with "end 8" the frames stepped are 0 to 7,
      // and an event marked 8 may still precede that line.
      if (!file.events.empty() && file.events.back().frame > frames)
        return fail(fmt::format("the session ends at frame {}, before frame {} of an earlier line",
                                frames, file.events.back().frame));
      file.endFrame = frames;
      endLine = number;
      continue;
    }
    ReplayEvent event;
    if (!ParseWhole(first, event.frame) || event.frame > kMaxFrames)
      return fail(fmt::format("'{}' is not a frame number (a whole number up to {}) or 'end'",
                              first, kMaxFrames));
    // Equal frame numbers pass, and events of one frame keep the order they have in the file.
    // FramesToPlay relies on this order when it takes the last event's frame as the highest.
    if (!file.events.empty() && event.frame < file.events.back().frame)
      return fail(
          fmt::format("frame {} comes after frame {}", event.frame, file.events.back().frame));
    const size_t wordEnd = after.find(' ');
    const std::string_view word = after.substr(0, wordEnd);
    const std::string_view rest = wordEnd == after.npos ? "" : after.substr(wordEnd + 1);
    std::string why;
    if (!ParseEvent(word, rest, wordEnd != after.npos, event, why)) return fail(why);
    // Only the first frame time is tied to a frame. Other events of frame 0 may come before it,
    // and later frames need not give one.
    if (event.kind == Kind::FrameTime && !firstDt) {
      if (event.frame != 0) return fail("the first frame time must be given for frame 0");
      firstDt = number;
    }
    file.events.push_back(std::move(event));
  }
  if (content < 2) {
    number = content == 0 ? 1 : number + 1;
    return fail(content == 0 ? "the file is empty" : "the 'start' line is missing");
  }
  // A session of no frames needs no frame time. The error names the end line when there is one,
  // since comments after it may have moved `number` on.
  if (!firstDt && file.FramesToPlay() > 0) {
    number = endLine ? endLine : number;
    return fail("no frame time is given for frame 0 ('0 dt SECONDS')");
  }
  return file;
}

}  // namespace engine::platform
