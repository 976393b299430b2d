// Fuzz target: the settings loader. Any text loads without throwing and saves again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/store/ConfigStore.h"
#include "tests/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzGame& game = fuzzing::FuzzGame::Get();
  game.store().DeleteAll();
  game.store().SetString(Store::ConfigStore::PlayerPrefsKey,
                         std::string(reinterpret_cast<const char*>(data), size));
  Store::ConfigStore settings;
  settings.LoadFromPlayerPrefs();
  settings.Save();
  return 0;
}
