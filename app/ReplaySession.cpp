/*
 * Prepares a run that is recorded or replayed and ties it to the scene. Begin fills one
 * ReplayFile, either from the options and the present prefs.json or from the file on disk, and
 * Install and Configure work from it. A replay also writes back into the caller's options and data
 * folder, so the store, the scene and the screen have to be made after Begin. Finish and Failure
 * look the recorder up in the scene and need no session object.
 */
#include "app/ReplaySession.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "app/DataVersion.h"
#include "app/Product.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/core/WholeFile.h"
#include "engine/platform/HostOptions.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/prefs/PrefsFileSystem.h"
#include "engine/services/DeviceInfo.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using engine::platform::ReplayFile;

constexpr std::uintmax_t kMaxReplayBytes = 256u * 1024 * 1024;  // a replay larger is refused
constexpr double kRecordedFrameTimeStep = 0.001;  // a recorded window's frame times, seconds

bool HasFlag(const engine::platform::ReplayHeader& header, std::string_view flag) {
  return std::find(header.flags.begin(), header.flags.end(), flag) != header.flags.end();
}

// A new folder for a replay's saved data under the system's temporary folder; empty on failure.
fs::path NewTemporaryFolder(std::string& error) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder for the replay's saved data: " + ec.message();
    return {};
  }
  // mkdtemp replaces the six X's in the string itself and makes the folder for its owner only, so
  // pattern holds the real path once it returns.
  std::string pattern = (base / "oiljet-replay-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    error = "the replay's saved-data folder could not be made under '" + base.string() +
            "': " + std::strerror(errno);
    return {};
  }
  return pattern;
}

// Puts the recorded start into the data folder (made for its owner only when missing), which
// must hold no saved data yet; a fresh start is no preference file at all.
bool LayStart(const fs::path& dataDir, const std::optional<std::string>& start,
              std::string& error) {
  std::error_code ec;
  // create_directories returns true only when it made the folder, so one that was already there
  // keeps its permissions. Both calls report through ec, which is checked once below.
  if (fs::create_directories(dataDir, ec)) fs::permissions(dataDir, fs::perms::owner_all, ec);
  if (ec) {
    error = "the data folder '" + dataDir.string() + "' could not be made: " + ec.message();
    return false;
  }
  const fs::path prefs = dataDir / "prefs.json";
  const std::string taken = "the data folder '" + dataDir.string() +
                            "' already holds saved data (prefs.json); a replay starts from its "
                            "recorded start, so give it an empty or new folder";
  if (!start) {
    // symlink_status does not follow a link, so even a dangling link called prefs.json counts as
    // saved data.
    if (!fs::exists(fs::symlink_status(prefs, ec))) return true;
    error = taken;
    return false;
  }
  // O_EXCL tests and creates in one step, so a file that turns up at the last moment is not
  // overwritten; a link at this name gives EEXIST too.
  const int fd = ::open(prefs.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = errno == EEXIST ? taken
                            : "'" + prefs.string() + "' could not be made: " + std::strerror(errno);
    return false;
  }
  const char* data = start->data();
  size_t left = start->size();
  while (left > 0) {
    // A write may take only part of the bytes; the loop then goes on from where it stopped.
    const ssize_t wrote = ::write(fd, data, left);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // The message is built before close, which may change errno.
      error = "'" + prefs.string() + "' could not be written: " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    data += wrote;
    left -= static_cast<size_t>(wrote);
  }
  // A delayed write error may surface only here, and a start cut short would replay as a different
  // session.
  if (::close(fd) != 0) {
    error = "'" + prefs.string() + "' could not be written: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::optional<ReplaySession> ReplaySession::Begin(Options& options,
                                                  const engine::Resources& resources,
                                                  fs::path& dataDir, std::string& error,
                                                  int& exitCode) {
  exitCode = 1;
  // Both "no session wanted" and a failure return nullopt, and main tells them apart by error
  // alone, so no older text may stay in it.
  error.clear();
  if (options.recordPath.empty() && options.replayPath.empty()) return std::nullopt;
  ReplaySession session;
  session.replaying_ = !options.replayPath.empty();
  session.path_ = session.replaying_ ? options.replayPath : options.recordPath;
  std::string dataVersion;
  try {
    dataVersion = DataVersion::Of(resources);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }

  if (!session.replaying_) {
    // The session starts from the preference file as it is now, or from none.
    const engine::WholeFileRead read =
        engine::ReadWholeFile(dataDir / "prefs.json", engine::kMaxPrefsFileBytes);
    // Only a missing file counts as a fresh start, which leaves start empty. After any other read
    // error the recording would claim a start that was not the real one.
    if (!read.ok() && read.error != ENOENT) {
      error = "the saved data to record from, '" + (dataDir / "prefs.json").string() +
              "', cannot be read: " + std::strerror(read.error);
      return std::nullopt;
    }
    if (read.ok()) session.file_.start = read.bytes;
    engine::platform::ReplayHeader& h = session.file_.header;
    h.magic = product::kReplayMagic;
    h.seed = options.seed;
    h.dataVersion = dataVersion;
    h.width = options.width;
    h.height = options.height;
    h.safeArea = options.safeArea;
    h.clockSeconds = engine::WallClock::SystemNow();
    h.advertisingId = engine::DeviceInfo::NewUuid();
    // A further switch must also be accepted by the flag check below and applied to the options
    // there, or its replay is refused or runs without it.
    if (options.development) h.flags.push_back(kDevelopmentFlag);
    if (options.donutChain) h.flags.push_back(kDonutChainFlag);
    return session;
  }

  // Failures from here on are the replay file's and end with kExitBadReplay. The options and
  // dataDir stay untouched until its checks have passed.
  exitCode = kExitBadReplay;
  const engine::WholeFileRead read = engine::ReadWholeFile(session.path_, kMaxReplayBytes);
  if (!read.ok()) {
    error =
        "the replay '" + session.path_.string() + "' cannot be read: " + std::strerror(read.error);
    return std::nullopt;
  }
  std::string why;
  auto file = ReplayFile::Parse(read.bytes, product::kReplayMagic, why);
  if (!file) {
    // "FILE:LINE: why", as compilers name a place in a file ("line N: why" from Parse).
    error = session.path_.string() + ":" + (why.starts_with("line ") ? why.substr(5) : why);
    return std::nullopt;
  }
  const engine::platform::ReplayHeader& h = file->header;
  if (h.dataVersion != dataVersion) {
    error = "this replay was recorded with data version " + h.dataVersion + "; this build has " +
            dataVersion;
    return std::nullopt;
  }
  for (const std::string& flag : h.flags) {
    if (flag != kDevelopmentFlag && flag != kDonutChainFlag) {
      error = session.path_.string() + ":1: the switch '" + flag + "' is not one this build knows";
      return std::nullopt;
    }
  }
  if (!h.advertisingId.empty() && !engine::DeviceInfo::IsUuid(h.advertisingId)) {
    error = session.path_.string() + ":1: the header's id= is not a lower-case UUID";
    return std::nullopt;
  }

  // The file is accepted; what can still fail is the data folder, an ordinary start-up failure.
  exitCode = 1;
  options.seed = h.seed;
  options.width = h.width;
  options.height = h.height;
  options.safeArea = h.safeArea;
  options.development = HasFlag(h, kDevelopmentFlag);
  options.donutChain = HasFlag(h, kDonutChainFlag);
  options.headless = true;
  // h refers into *file, so the options are filled before this move.
  session.file_ = std::move(*file);
  // Without --data-dir, main has put the user's own data folder in dataDir; replacing it keeps the
  // replay away from their saved progress.
  if (options.dataDir.empty()) {
    dataDir = NewTemporaryFolder(error);
    if (dataDir.empty()) return std::nullopt;
  }
  if (!LayStart(dataDir, session.file_.start, error)) return std::nullopt;
  engine::Log::Info("oiljet: replaying '{}' ({} frames) into the data folder '{}'",
                    session.path_.string(), session.file_.FramesToPlay(), dataDir.string());
  return session;
}

// Recording and replay both start the scene's clock at the header's time, and a replay needs
// nothing more. The recorder reports trouble through failure(), where an empty text means success.
bool ReplaySession::Install(engine::Scene& scene, std::string& error) {
  scene.Emplace<engine::WallClock>(file_.header.clockSeconds);
  if (replaying_) return true;
  auto& recorder =
      scene.Emplace<engine::platform::ReplayRecorder>(path_, file_.header, file_.start);
  error = recorder.failure();
  return error.empty();
}

void ReplaySession::Configure(engine::platform::HostOptions& host) const {
  if (!replaying_) host.frameTimeStep = kRecordedFrameTimeStep;
}

// A scene without a recorder is left alone, so main can call this on every quit, session or not.
void ReplaySession::Finish(engine::Scene& scene) {
  if (auto* recorder = scene.Get<engine::platform::ReplayRecorder>()) recorder->Finish();
}

std::string ReplaySession::Failure(const engine::Scene& scene) {
  const auto* recorder = scene.Get<engine::platform::ReplayRecorder>();
  return recorder ? recorder->failure() : std::string();
}

}  // namespace app
