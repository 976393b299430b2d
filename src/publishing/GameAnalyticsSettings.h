// Lumbra::GameAnalyticsSettings: the analytics service's keys, a settings resource
// ("LumbraPublishing/GameAnalyticsSettings", resources/lumbrapublishing/GameAnalyticsSettings.json)
// with empty keys by default. The keys are never logged.
#pragma once

#include <string>

#include "engine/resources/Json.h"

namespace engine {
class Resources;
}

namespace Lumbra {

struct GameAnalyticsSettings {
  static constexpr const char* ResourcePath = "LumbraPublishing/GameAnalyticsSettings";

  std::string gameAnalyticsIosGameKey;        // the iOS game key
  std::string gameAnalyticsIosSecretKey;      // the iOS secret key
  std::string gameAnalyticsAndroidGameKey;    // the Android game key
  std::string gameAnalyticsAndroidSecretKey;  // the Android secret key

  // The resource read from the active scene's resources; empty keys when it is missing or
  // unreadable (a warning that never quotes its text).
  static GameAnalyticsSettings Load();
  static GameAnalyticsSettings Load(const engine::Resources& resources);
};

ENGINE_JSON_FIELDS(GameAnalyticsSettings, gameAnalyticsIosGameKey, gameAnalyticsIosSecretKey,
                   gameAnalyticsAndroidGameKey, gameAnalyticsAndroidSecretKey)

}  // namespace Lumbra
