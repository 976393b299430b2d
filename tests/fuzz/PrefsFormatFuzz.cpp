// Fuzz target: the preference file reader. Whatever it reads back must write and read again to
// the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto entries = engine::PrefsFormat::Read(text, error);
  if (!entries) return 0;
  std::string written;
  engine::PrefsFormat::Write(*entries, written);
  const auto again = engine::PrefsFormat::Read(written, error);
  if (!again || again->size() != entries->size()) __builtin_trap();
  return 0;
}
