// Fuzz target: the master-data loader. The first byte picks one of the master files, the rest
// replaces its text; the others are the shipped ones. The load either works or fails with one
// MasterDataError, and then the previous tables stand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/MasterData.h"
#include "data/MasterDataError.h"
#include "engine/resources/Resources.h"
#include "tests/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzGame::Get();
  if (size == 0) return 0;
  static const engine::Resources shipped(OILJET_RESOURCES_DIR);
  const auto& paths = MasterData::ResourcePaths();
  const std::string& fuzzed = paths[data[0] % paths.size()];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const int stagesBefore = MasterData::TotalStageCount();
  try {
    MasterData::Load(
        [&](std::string_view path) { return path == fuzzed ? text : shipped.LoadText(path); });
  } catch (const MasterDataError&) {
    if (MasterData::TotalStageCount() != stagesBefore) __builtin_trap();
  }
  return 0;
}
