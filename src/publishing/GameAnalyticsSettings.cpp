/*
 * Reads the analytics keys from a JSON resource and falls back to empty keys whenever that is not
 * possible. The parameterless Load finds the active scene's resources and hands over to the other
 * one, which catches standard exceptions, so callers see a failed read only as empty keys.
 */
#include "publishing/GameAnalyticsSettings.h"

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "publishing/PublishingLog.h"

namespace Lumbra {

GameAnalyticsSettings GameAnalyticsSettings::Load() {
  engine::Scene* scene = engine::Scene::Active();
  const engine::Resources* resources = scene ? scene->Get<engine::Resources>() : nullptr;
  return resources ? Load(*resources) : GameAnalyticsSettings{};
}

GameAnalyticsSettings GameAnalyticsSettings::Load(const engine::Resources& resources) {
  GameAnalyticsSettings settings;
  try {
    const auto text = resources.TryLoadText(ResourcePath);
    // A missing resource is an accepted case and returns the defaults without a warning.
    if (!text) return settings;
    engine::json::FromTextInto(*text, settings);
  } catch (const engine::json::ParseError& e) {
    // The reason may quote the text, and the text holds keys: name the field only.
    PublishingLog.Warning("{} could not be read{}; the analytics keys stay empty", ResourcePath,
                          e.path().empty() ? std::string() : " (field " + e.path() + ")");
    // A fresh object, because parsing may have filled some fields before it failed; a half-read
    // set of keys must not get out.
    return GameAnalyticsSettings{};
  } catch (const std::exception&) {
    PublishingLog.Warning("{} could not be read; the analytics keys stay empty", ResourcePath);
    return GameAnalyticsSettings{};
  }
  return settings;
}

}  // namespace Lumbra
