// InstallGameContext: makes a scene a complete game by installing the game-wide services on it:
// the preference repository over the given store, the saved record (Store::PermanentStore), the
// settings (Store::ConfigStore), the master-data tables (empty until MasterData::Load) and,
// given resources, the sound manager (the analytics sink is made on first use). The app, the tests
// and the bot make a game through this one function. A scene reload keeps the services; a new scene
// starts fresh, so no test resets anything by hand. The game's static Instance() names forward to
// the services of the active scene (engine::Scene::Active()).
#pragma once

#include <memory>
#include <optional>

#include "engine/resources/Resources.h"

namespace engine {
class AudioDevice;
class PreferenceStore;
class Scene;
}  // namespace engine

// prefs may be null (a game that saves nothing: the repository then refuses every call). The
// sound manager is attached only when resources are given; device as in Sound::Attach.
void InstallGameContext(engine::Scene& scene, std::shared_ptr<engine::PreferenceStore> prefs,
                        std::optional<engine::Resources> resources = std::nullopt,
                        std::shared_ptr<engine::AudioDevice> device = nullptr);
