/*
 * Follows each successful POSIX write with a request to sync the folder to IndexedDB. The browser
 * answers later, so the result of WriteAndReplace covers only the file in memory, and a refused
 * sync shows up in failure() instead.
 */
#include "engine/prefs/web/IdbPrefsFileSystem.h"

#include <emscripten.h>

// clang-format off
// The syncing itself is in IdbStorage.pre.js, beside the mount.
EM_JS(void, host_storage_sync, (), { Module.hostStorageSync(); });

EM_JS(int, host_storage_failure, (char* out, int capacity), {
  const failure = Module.hostStorage.failure || "";
  stringToUTF8(failure, out, capacity);
  return lengthBytesUTF8(failure);
});

EM_JS(int, host_storage_folder, (char* out, int capacity), {
  const folder = Module.hostStorageFolder || "";
  stringToUTF8(folder, out, capacity);
  return lengthBytesUTF8(folder);
});
// clang-format on

namespace engine {

std::string IdbPrefsFileSystem::MountPoint() {
  char buffer[256];
  const int length = host_storage_folder(buffer, sizeof buffer);
  return length > 0 ? std::string(buffer) : std::string();
}

PrefsIoResult IdbPrefsFileSystem::WriteAndReplace(const std::filesystem::path& file,
                                                  std::string_view text) {
  PrefsIoResult result = PosixPrefsFileSystem::WriteAndReplace(file, text);
  if (result.ok()) Sync();
  return result;
}

void IdbPrefsFileSystem::Sync() {
  host_storage_sync();
}

std::string IdbPrefsFileSystem::failure() {
  char buffer[512];
  // The length is that of the whole message, even when stringToUTF8 cut it to fit, so it only
  // tells empty from non-empty; the text ends at the terminator, after at most 511 bytes.
  const int length = host_storage_failure(buffer, sizeof buffer);
  return length > 0 ? std::string(buffer) : std::string();
}

}  // namespace engine
