// Fuzz target: the replay reader. Any text is read or refused with a reason; a file read back
// never runs longer than the longest session a file may give.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Product.h"
#include "engine/platform/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto file = engine::platform::ReplayFile::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), app::product::kReplayMagic,
      error);
  if (!file) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (file->endFrame && *file->endFrame > engine::platform::ReplayFile::kMaxFrames)
    __builtin_trap();
  return 0;
}
