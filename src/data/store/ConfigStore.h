// Store::ConfigStore: the player's settings (sound and vibration on or off), saved under
// "ConfigStore" with scheme "0.2". A missing, unreadable or outdated text gives both off.
#pragma once

#include <string>

#include "engine/resources/Json.h"

namespace Store {

class ConfigStore {
 public:
  static constexpr const char* SCHEME_VERSION = "0.2";          // the scheme this build reads
  static constexpr const char* PlayerPrefsKey = "ConfigStore";  // key in the preference store

  // The settings of the active scene's game (a scene service), created empty on first use;
  // nothing is loaded until asked.
  static ConfigStore& Instance();

  // Replaces the settings by the saved ones when their scheme matches; any fault keeps defaults.
  void LoadFromPlayerPrefs();
  // Writes the settings and forces them to disk.
  void Save() const;
  // Removes the saved settings and returns to the defaults.
  void Clear();

  // A record read from text keeps what the text says, so a text without a scheme has none.
  std::string schemeVersion;      // scheme of the record
  bool soundEnabled = false;      // music and sound effects are played
  bool vibrationEnabled = false;  // haptic feedback is given

 private:
  void Initialize();
};
ENGINE_JSON_FIELDS(ConfigStore, schemeVersion, soundEnabled, vibrationEnabled)

}  // namespace Store
