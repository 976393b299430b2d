// IdbPrefsFileSystem: the preference store's files in the browser. The folder kMountPoint is the
// browser's IndexedDB (emscripten's IDBFS), loaded into memory before the game starts
// (IdbStorage.pre.js); a file written there is sent on to IndexedDB at once, one sync at a time,
// so that a reload or a closed tab finds it. The browser answers later: failure() tells why its
// latest answer was a refusal (private mode, quota, no IndexedDB), empty while it keeps what is
// sent. Depends on PosixPrefsFileSystem and emscripten.
#pragma once

#include <string>

#include "engine/prefs/PosixPrefsFileSystem.h"

namespace engine {

class IdbPrefsFileSystem : public PosixPrefsFileSystem {
 public:
  // The folder that lives in IndexedDB (mounted by IdbStorage.pre.js before main).
  static constexpr const char* kMountPoint = "/oiljet";

  PrefsIoResult WriteAndReplace(const std::filesystem::path& file, std::string_view text) override;

  // Sends what is in the folder to IndexedDB now (after a write, and when the page is hidden).
  static void Sync();
  // Why the browser refused to keep the folder at its latest answer; empty while it keeps it.
  static std::string failure();
};

}  // namespace engine
