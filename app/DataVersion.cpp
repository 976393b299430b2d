#include "app/DataVersion.h"

#include <fmt/format.h>

#include "data/MasterData.h"
#include "engine/resources/Resources.h"

#ifndef OILJET_VERSION
#define OILJET_VERSION "unversioned"
#endif

namespace app {

std::uint64_t DataVersion::Fnv1a64(std::string_view bytes, std::uint64_t hash) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= kFnvPrime;
  }
  return hash;
}

std::string DataVersion::Of(const engine::Resources& resources, std::string_view buildVersion) {
  // Each part ends with a NUL, so moving bytes from one part to the next changes the digest.
  const std::string_view end("\0", 1);
  std::uint64_t hash = Fnv1a64(end, Fnv1a64(buildVersion));
  for (const std::string& path : MasterData::ResourcePaths()) {
    hash = Fnv1a64(end, Fnv1a64(path, hash));
    hash = Fnv1a64(end, Fnv1a64(resources.LoadText(path), hash));
  }
  return fmt::format("{:016x}", hash);
}

std::string_view DataVersion::BuildVersion() {
  return OILJET_VERSION;
}

}  // namespace app
