#include "engine/prefs/web/IdbPrefsFileSystem.h"

#include <emscripten.h>

// clang-format off
// The syncing itself is in IdbStorage.pre.js, beside the mount.
EM_JS(void, oiljet_storage_sync, (), { Module.oiljetStorageSync(); });

EM_JS(int, oiljet_storage_failure, (char* out, int capacity), {
  const failure = Module.oiljetStorage.failure || "";
  stringToUTF8(failure, out, capacity);
  return lengthBytesUTF8(failure);
});
// clang-format on

namespace engine {

PrefsIoResult IdbPrefsFileSystem::WriteAndReplace(const std::filesystem::path& file,
                                                  std::string_view text) {
  PrefsIoResult result = PosixPrefsFileSystem::WriteAndReplace(file, text);
  if (result.ok()) Sync();
  return result;
}

void IdbPrefsFileSystem::Sync() {
  oiljet_storage_sync();
}

std::string IdbPrefsFileSystem::failure() {
  char buffer[512];
  const int length = oiljet_storage_failure(buffer, sizeof buffer);
  return length > 0 ? std::string(buffer) : std::string();
}

}  // namespace engine
