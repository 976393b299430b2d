// ReplaySession: what --record and --replay add to oiljet's start-up (the file's format is in
// docs/replays.md).
//   --record FILE: before the saved data is opened, keeps the preference file the session starts
//     from, and writes the header: the seed, the data version, the screen and its safe area, the
//     wall clock now, the identifier a fresh device would make, the switches; Install then pins
//     the scene's wall clock to that start and installs the recorder.
//   --replay FILE: reads the file (a malformed one is refused with its line number) and checks
//     its data version against the build's; takes the session's seed, screen and switches into
//     the options; lays its starting preference file into the data folder — the one given, which
//     must hold no saved data, or a new temporary one — and pins the wall clock as recorded.
// Either way the device makes the recorded identifier when it has none, so a replay from a fresh
// folder saves the same record byte for byte.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/platform/ReplayFile.h"

namespace engine {
class Resources;
class Scene;
namespace platform {
struct HostOptions;
}  // namespace platform
}  // namespace engine

namespace app {

class ReplaySession {
 public:
  // Exit code: the replay file cannot be played (unreadable, malformed, another data version).
  static constexpr int kExitBadReplay = 5;
  // The switches a header's flags= may name.
  static constexpr const char* kDevelopmentFlag = "development";
  static constexpr const char* kDonutChainFlag = "donut-chain";

  // The session the options ask for, begun before the preference store opens in `dataDir`
  // (a replay may put a new temporary folder there); nullopt when they ask for none. On a
  // failure `error` holds the one line to print and `exitCode` the code to end with.
  static std::optional<ReplaySession> Begin(Options& options, const engine::Resources& resources,
                                            std::filesystem::path& dataDir, std::string& error,
                                            int& exitCode);

  bool replaying() const { return replaying_; }
  const engine::platform::ReplayFile& file() const { return file_; }
  // The identifier the device makes when none is kept.
  const std::string& advertisingId() const { return file_.header.advertisingId; }

  // Pins the scene's wall clock to the session's start and, when recording, installs the
  // recorder (after the scene's own systems, before it is built); false with `error` when the
  // recording cannot be written.
  bool Install(engine::Scene& scene, std::string& error);
  // The host settings of a recorded window session: frame times in whole milliseconds.
  void Configure(engine::platform::HostOptions& host) const;
  // The session quits: the scene's recording gets its end line.
  static void Finish(engine::Scene& scene);
  // Why the scene's recording could not be written; empty while it works, and without one.
  static std::string Failure(const engine::Scene& scene);

 private:
  ReplaySession() = default;

  bool replaying_ = false;             // --replay, else --record
  std::filesystem::path path_;         // the file recorded or replayed
  engine::platform::ReplayFile file_;  // the header and start; a replay's events too
};

}  // namespace app
