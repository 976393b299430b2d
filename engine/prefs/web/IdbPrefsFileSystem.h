// IdbPrefsFileSystem: the preference store's files in the browser. The folder MountPoint() is the
// browser's IndexedDB (emscripten's IDBFS), loaded into memory before the program starts
// (IdbStorage.pre.js); the program names it in Module.hostStorageFolder from a pre-js of its own,
// since IndexedDB keys the saved data by that name. A file written there is sent on to IndexedDB
// at once, one sync at a time, so that a reload or a closed tab finds it. The browser answers
// later: failure() tells why its latest answer was a refusal (private mode, quota, no IndexedDB),
// empty while it keeps what is sent. Depends on PosixPrefsFileSystem and emscripten.
#pragma once

#include <string>

#include "engine/prefs/PosixPrefsFileSystem.h"

namespace engine {

class IdbPrefsFileSystem : public PosixPrefsFileSystem {
 public:
  // The folder that lives in IndexedDB (Module.hostStorageFolder, mounted before main).
  static std::string MountPoint();

  PrefsIoResult WriteAndReplace(const std::filesystem::path& file, std::string_view text) override;

  // Sends what is in the folder to IndexedDB now (after a write, and when the page is hidden).
  static void Sync();
  // Why the browser refused to keep the folder at its latest answer; empty while it keeps it.
  static std::string failure();
};

}  // namespace engine
