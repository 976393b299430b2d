#include "app/CommandLine.h"

#include <charconv>

#include "tools/bot/BotOptions.h"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string HelpText() {
  return "Usage: oiljet [options]\n"
         "  --help              show this text\n"
         "  --headless          run without a window (pictures through --screenshot)\n"
         "  --development       development build: debug menu and development scenes\n"
         "  --scene NAME        start a development scene (smoke, render-test, "
         "idle-settings-panel,\n"
         "                      run-sandbox)\n"
         "  --data-dir DIR      keep saved progress and settings in DIR\n"
         "  --resources DIR     read resources (master data, sounds) from DIR\n"
         "  --screenshot FILE   write a PNG of what the player sees at the time given by --at\n"
         "  --at SECONDS        game time of the screenshot (default 0)\n"
         "  --frames N          headless: stop after N frames\n"
         "  --seconds T         headless: stop at game time T\n"
         "  --seed N            seed of the random source (default 1)\n"
         "  --autoplay          the bot plays, through the pointer only\n"
         "  --stages N          stages the bot plays (default: 1 headless, no limit in a window;\n"
         "                      0: no limit)\n"
         "  --bot-skill S       the take-off the bot aims at: perfect (default), great or good\n"
         "  --report FILE       the bot writes one JSON line per stage played to FILE\n"
         "  --speed X           in a window, the game runs X times faster (watch the bot)\n"
         "  --bot-kill-at M     crash tests: the process kills itself at the moment M, 'N:idle'\n"
         "                      (stage N's goal holds oil and an autosave passed) or 'N:flight'\n"
         "\n"
         "SIGTERM and SIGINT quit as closing the window does: progress is saved first.\n"
         "Exit codes: 0 done, 1 start-up failed or the screenshot could not be written,\n"
         "2 a bad option, 3 progress could not be saved when quitting, 4 the bot gave a stage "
         "up.\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  Options o;
  std::string botOption;  // the first option that only the bot reads
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (botOption.empty() &&
        (a == "--stages" || a == "--bot-skill" || a == "--report" || a == "--bot-kill-at"))
      botOption = a;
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
      if (!ParseNumber(v, d) || d < 0) {
        error = a + " needs a non-negative number, not '" + v + "'";
        return std::nullopt;
      }
      (a == "--at" ? o.screenshotAt : o.seconds) = d;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames needs a non-negative whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.seed)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--stages") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, o.stages) || o.stages < 0) {
        error = "--stages needs a non-negative whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--bot-skill") {
      if (!value(o.botSkill)) return std::nullopt;
      if (!bot::ParseSkill(o.botSkill)) {
        error = "--bot-skill needs perfect, great or good, not '" + o.botSkill + "'";
        return std::nullopt;
      }
    } else if (a == "--report") {
      if (!value(o.reportPath)) return std::nullopt;
    } else if (a == "--speed") {
      if (!value(v)) return std::nullopt;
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
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  if (!botOption.empty() && !o.autoplay) {
    error = botOption + " needs --autoplay";
    return std::nullopt;
  }
  if (o.autoplay && !o.scene.empty()) {
    error = "--autoplay plays the game, not a development scene";
    return std::nullopt;
  }
  if (!o.screenshotPath.empty() && o.screenshotAt < 0) o.screenshotAt = 0;
  return o;
}

}  // namespace app
