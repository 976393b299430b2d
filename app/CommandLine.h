// CommandLine: the options of the oiljet executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/HostOptions.h"

namespace app {

inline constexpr int kMaxScreenSide = 8192;  // the largest --size side or --safe-area cut, pixels
// The largest --seconds and --at: over eleven days of game time, some minutes of a headless run.
inline constexpr double kMaxGameSeconds = 1000000;

struct Options {
  bool help = false;            // print the options and quit
  bool headless = false;        // no window
  bool development = false;     // a development build: debug tools on
  bool donutChain = false;      // development: the donut chain switched on
  std::string scene;            // a development scene by name; empty = the game
  std::string dataDir;          // where saved data lives; empty = the user's data directory
  std::string resourcesDir;     // where resources are read from; empty = found next to the program
  std::string screenshotPath;   // write a PNG of the frame at screenshotAt
  double screenshotAt = -1;     // game time of the screenshot
  int frames = -1;              // stop after this many frames (headless); -1 = no limit
  double seconds = -1;          // stop at this game time (headless); -1 = no limit
  unsigned long long seed = 1;  // the random source's seed
  int width = 540;              // window or headless framebuffer width, pixels
  int height = 960;             // window or headless framebuffer height, pixels
  engine::platform::ScreenInsets safeArea;  // pixels cut off at each edge (a notch, a home bar)
  std::string publishingSettings;    // ad ids, keys and the ad service's tuning; empty = shipped
  bool adDebugger = false;           // development: open the mediation debugger once ads are up
  bool autoplay = false;             // the bot plays (input only)
  int stages = -1;                   // stages the bot plays; -1: one headless, no limit in a window
  std::string botSkill = "perfect";  // the take-off judgement the bot aims at
  std::string reportPath;            // the bot's report: one JSON line per stage
  double speed = 1.0;                // a window's game runs this many times faster
  std::string botKillAt;             // crash tests: the moment the process kills itself ("2:idle")
  std::string recordPath;            // the session's input goes to this replay file
  std::string replayPath;            // the replay file whose session is played again, headless
};

// Parses argv; on a bad option returns nullopt and fills error.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The text printed by --help.
std::string HelpText();

}  // namespace app
