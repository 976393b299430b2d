// DataVersion: the digest of what this build plays with — its version string and the master-data
// texts, in the order the game reads them — as 16 hexadecimal digits of FNV-1a 64. A replay
// names the data version it was recorded with, and one recorded with another is not played.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace app {

class DataVersion {
 public:
  static constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;  // FNV-1a 64's start
  static constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;        // and its multiplier

  // FNV-1a 64 of `bytes`, going on from `hash`.
  static std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = kFnvOffset);
  // The digest of the build's version and of each master-data resource's path and text; throws
  // as Resources::LoadText does when one is missing.
  static std::string Of(const engine::Resources& resources,
                        std::string_view buildVersion = BuildVersion());
  // The version string this build was made with.
  static std::string_view BuildVersion();
};

}  // namespace app
