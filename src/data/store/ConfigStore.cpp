/*
 * Loads, saves and clears the settings record of the active scene, always starting a load from the
 * defaults.
 */
#include "data/store/ConfigStore.h"

#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/Scene.h"

namespace Store {

ConfigStore& ConfigStore::Instance() {
  return engine::Scene::RequireActive().GetOrEmplace<ConfigStore>();
}

void ConfigStore::Initialize() {
  schemeVersion = SCHEME_VERSION;
  soundEnabled = false;
  vibrationEnabled = false;
}

void ConfigStore::LoadFromPlayerPrefs() {
  Initialize();
  try {
    const auto saved = PlayerPrefsRepository::Load<ConfigStore>(PlayerPrefsKey);
    if (!saved || saved->schemeVersion != SCHEME_VERSION) return;
    // The scheme is not copied: Initialize has already set the same value.
    soundEnabled = saved->soundEnabled;
    vibrationEnabled = saved->vibrationEnabled;
  } catch (const std::exception&) {
    // Unreadable settings are not worth reporting to the player: the defaults set above apply.
  }
}

void ConfigStore::Save() const {
  PlayerPrefsRepository::Set(PlayerPrefsKey, *this, true);
}

void ConfigStore::Clear() {
  PlayerPrefsRepository::Delete(PlayerPrefsKey);
  // Deleting the key does not touch the object in memory, so it is reset as well.
  Initialize();
}

}  // namespace Store
