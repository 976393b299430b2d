/*
 * Turns the program's arguments into an Options value, or into one error line. A single loop walks
 * the arguments; an option with a value pulls it from the next argument, and numbers, sizes and
 * bot settings are checked on the spot. Rules that tie two options together wait until the loop
 * has ended, so the order on the command line does not matter to them. The first failure ends the
 * parse and drops the half-filled Options, so the parsers may leave a refused value behind.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "tools/bot/BotOptions.h"

namespace app {
namespace {

// Succeeds only when the number takes up the whole text and fits T. The output may be written even
// on a refusal: "12x" stores 12 and then fails, because the parse stopped at the x. An unsigned T
// refuses "-1", and leading spaces or a plus sign are refused for any T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits text at every separator; "1,2," gives "1", "2", "".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    // With "1,2," the separators are found at 1 and 3; the next search starts at 4, the text's
    // length, finds none, and substr(4) gives the empty last part. An empty text gives one empty
    // part.
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A whole number of pixels from 0 to kMaxScreenSide, digits only (no sign, no spaces).
bool ParsePixels(const std::string& text, int& out) {
  // from_chars alone would take "-5" for an int, so the sign is shut out here.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // 8192 passes and 8193 does not; a number too large for an int already fails in ParseNumber.
  // Zero is allowed, so a caller that needs a real size tests for it itself.
  return ParseNumber(text, out) && out <= kMaxScreenSide;
}

}  // namespace

std::string HelpText() {
  // The defaults and limits are typed out as text, so a change to kMaxGameSeconds or to a default
  // in Options has to be made here as well.
  return "Usage: oiljet [options]\n"
         "  --help              show this text\n"
         "  --headless          run without a window (pictures through --screenshot)\n"
         "  --development       development build: debug menu and development scenes\n"
         "  --donut-chain       with --development: switch the donut chain on (its factories,\n"
         "                      workers, sales yard and fruit west of the oil field)\n"
         "  --scene NAME        start a development scene (smoke, render-test, "
         "idle-settings-panel,\n"
         "                      run-sandbox)\n"
         "  --data-dir DIR      keep saved progress and settings in DIR\n"
         "  --resources DIR     read resources (master data, sounds) from DIR\n"
         "  --screenshot FILE   write a PNG of what the player sees at the time given by --at\n"
         "  --at SECONDS        game time of the screenshot (default 0, at most 1000000)\n"
         "  --frames N          headless: stop after N frames\n"
         "  --seconds T         headless: stop at game time T (at most 1000000)\n"
         "  --seed N            seed of the random source (default 1)\n"
         "  --size WxH          window / headless picture size in pixels (default 540x960)\n"
         "  --safe-area L,T,R,B pixels cut off at the left, top, right and bottom edges, as a\n"
         "                      notch or a home bar does (default 0,0,0,0)\n"
         "  --publishing-settings FILE\n"
         "                      read the ad-unit ids, keys and the ad service's tuning from FILE\n"
         "                      instead of resources/lumbrapublishing/PublishingSettings.json\n"
         "  --ad-debugger       with --development: open the mediation debugger once ads are up\n"
         "  --autoplay          the bot plays, through the pointer only\n"
         "  --stages N          stages the bot plays (default: 1 headless, no limit in a window;\n"
         "                      0: no limit)\n"
         "  --bot-skill S       the take-off the bot aims at: perfect (default), great or good;\n"
         "                      human aims at perfect with a person's hand\n"
         "  --report FILE       the bot writes one JSON line per stage played to FILE\n"
         "  --speed X           in a window, the game runs X times faster (watch the bot)\n"
         "  --bot-kill-at M     crash tests: the process kills itself at the moment M, 'N:idle'\n"
         "                      (stage N's goal holds oil and an autosave passed) or 'N:flight'\n"
         "  --record FILE       write the session to FILE as it goes: the pointer, keys for the\n"
         "                      debug menu and frame times by frame, with the seed, the screen\n"
         "                      and the saved data it starts from (see docs/replays.md)\n"
         "  --replay FILE       play FILE's recorded session again headless at full speed, into\n"
         "                      --data-dir (which must hold no saved data; default: a new\n"
         "                      temporary folder), and save the record as the session did;\n"
         "                      a file gives at most 10000000 frames\n"
         "\n"
         "SIGTERM and SIGINT quit as closing the window does: progress is saved first.\n"
         "Exit codes: 0 done, 1 start-up failed or the screenshot could not be written,\n"
         "2 a bad option, 3 progress could not be saved when quitting, 4 the bot gave a stage "
         "up,\n"
         "5 the replay file cannot be played (unreadable, malformed, or of another data "
         "version).\n";
}

// An option given twice keeps its last value. --help does not stop the loop, so a bad option after
// it still gives an error instead of the help.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  std::string botOption;     // the first option that only the bot reads
  std::string playedOption;  // the first option that a replay takes from its file instead
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (botOption.empty() &&
        (a == "--stages" || a == "--bot-skill" || a == "--report" || a == "--bot-kill-at"))
      botOption = a;
    // --record is in this list, which keeps recording and replaying from being asked for together.
    // --data-dir, --resources and --headless are not, so they can go with a replay.
    if (playedOption.empty() &&
        (a == "--seed" || a == "--size" || a == "--safe-area" || a == "--development" ||
         a == "--donut-chain" || a == "--scene" || a == "--autoplay" || a == "--record" ||
         a == "--frames" || a == "--seconds" || a == "--speed" || a == "--screenshot"))
      playedOption = a;
    // Takes the next argument whatever it looks like: "--scene --headless" makes the scene name
    // "--headless". It moves i, so the loop goes on behind the value, while a stays bound to the
    // option and still names it in errors.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--development") {
      o.development = true;
    } else if (a == "--donut-chain") {
      o.donutChain = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--resources") {
      if (!value(o.resourcesDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotPath)) return std::nullopt;
    } else if (a == "--at" || a == "--seconds") {
      double d = 0;
      if (!value(v)) return std::nullopt;
      // NaN and infinity are refused too: a run must have an end.
      if (!ParseNumber(v, d) || !std::isfinite(d) || d < 0 || d > kMaxGameSeconds) {
        error = a + " needs a number of game seconds from 0 to 1000000, not '" + v + "'";
        return std::nullopt;
      }
      (a == "--at" ? o.screenshotAt : o.seconds) = d;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames needs a non-negative whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--publishing-settings") {
      if (!value(o.publishingSettings)) return std::nullopt;
    } else if (a == "--ad-debugger") {
      o.adDebugger = true;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.seed)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      const std::vector<std::string> sides = Split(v, 'x');
      // "1080x2400" splits into two parts; "1080" gives one and "1080x2400x" three, and both are
      // refused. ParsePixels accepts 0, which is fine for a safe-area edge but not for a side,
      // hence the separate tests.
      if (sides.size() != 2 || !ParsePixels(sides[0], o.width) ||
          !ParsePixels(sides[1], o.height) || o.width == 0 || o.height == 0) {
        error = "--size needs WIDTHxHEIGHT in whole pixels from 1 to " +
                std::to_string(kMaxScreenSide) + ", such as 1080x2400, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--safe-area") {
      if (!value(v)) return std::nullopt;
      const std::vector<std::string> edges = Split(v, ',');
      engine::platform::ScreenInsets& s = o.safeArea;
      // The count is tested first, so "0,90" fails before edges[2] is touched. Whether the cuts
      // fit the screen is decided after the loop, as --size may still follow.
      if (edges.size() != 4 || !ParsePixels(edges[0], s.left) || !ParsePixels(edges[1], s.top) ||
          !ParsePixels(edges[2], s.right) || !ParsePixels(edges[3], s.bottom)) {
        error =
            "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in whole non-negative pixels, such as "
            "0,90,0,60, not '" +
            v + "'";
        return std::nullopt;
      }
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--stages") {
      if (!value(v)) return std::nullopt;
      // 0 lifts the limit, while the default -1 leaves the count to main, so a typed negative
      // number must not pass for it.
      if (!ParseNumber(v, o.stages) || o.stages < 0) {
        error = "--stages needs a non-negative whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--bot-skill") {
      if (!value(o.botSkill)) return std::nullopt;
      // Only checked here: Options keeps the text, and main parses it again when it installs the
      // bot. --bot-kill-at works the same way.
      if (!bot::ParseSkill(o.botSkill)) {
        error = "--bot-skill needs perfect, great, good or human, not '" + o.botSkill + "'";
        return std::nullopt;
      }
    } else if (a == "--report") {
      if (!value(o.reportPath)) return std::nullopt;
    } else if (a == "--speed") {
      if (!value(v)) return std::nullopt;
      // Written as !(speed > 0) because NaN compares false with everything and would slip past
      // speed <= 0. Infinity falls to the upper bound.
      if (!ParseNumber(v, o.speed) || !(o.speed > 0.0) || o.speed > 100.0) {
        error = "--speed needs a number above 0 and at most 100, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--bot-kill-at") {
      if (!value(o.botKillAt)) return std::nullopt;
      if (!bot::ParseMoment(o.botKillAt)) {
        error = "--bot-kill-at needs STAGE:idle or STAGE:flight, not '" + o.botKillAt + "'";
        return std::nullopt;
      }
    } else if (a == "--record" || a == "--replay") {
      std::string& path = a == "--record" ? o.recordPath : o.replayPath;
      if (!value(path)) return std::nullopt;
      // An empty path in Options means the option was not given, so letting one through would
      // quietly run an ordinary session.
      if (path.empty()) {
        error = a + " needs a file name";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  // Checked once both are known, whichever came first.
  const engine::platform::ScreenInsets& s = o.safeArea;
  // At least one pixel must remain each way: at width 540, cuts of 270 and 269 pass, 270 and 270
  // do not. The sums cannot overflow, as an edge is at most 8192.
  if (s.left + s.right >= o.width || s.top + s.bottom >= o.height) {
    error = "--safe-area " + std::to_string(s.left) + "," + std::to_string(s.top) + "," +
            std::to_string(s.right) + "," + std::to_string(s.bottom) + " leaves nothing of a " +
            std::to_string(o.width) + "x" + std::to_string(o.height) + " screen";
    return std::nullopt;
  }
  if (o.adDebugger && !o.development) {
    error = "--ad-debugger needs --development";
    return std::nullopt;
  }
  if (o.donutChain && !o.development) {
    error = "--donut-chain needs --development";
    return std::nullopt;
  }
  if (!botOption.empty() && !o.autoplay) {
    error = botOption + " needs --autoplay";
    return std::nullopt;
  }
  if (o.autoplay && !o.scene.empty()) {
    error = "--autoplay plays the game, not a development scene";
    return std::nullopt;
  }
  // ReplaySession::Begin later overwrites the seed, the screen and the switches from the file, so
  // a --seed accepted here would be silently lost.
  if (!o.replayPath.empty() && !playedOption.empty()) {
    error =
        playedOption + " cannot be given with --replay: the replay plays its session as recorded";
    return std::nullopt;
  }
  if (!o.recordPath.empty() && !o.scene.empty()) {
    error = "--record records the game, not a development scene";
    return std::nullopt;
  }
  if (!o.replayPath.empty()) o.headless = true;
  // Without --at the time is still -1, and the help promises 0. With no screenshot path it stays
  // negative.
  if (!o.screenshotPath.empty() && o.screenshotAt < 0) o.screenshotAt = 0;
  return o;
}

}  // namespace app
