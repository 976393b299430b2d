// Fuzz target: the publishing settings reader. Any text is read or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/publishing/PublishingSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto settings = content::PublishingSettings::FromText(
      std::string(reinterpret_cast<const char*>(data), size), error);
  if (!settings && error.empty()) __builtin_trap();
  return 0;
}
