/*
 * Creates the record, settings and tables only where the scene lacks them, so installing again
 * keeps the existing ones.
 */
#include "game/GameContext.h"

#include "data/MasterData.h"
#include "data/store/ConfigStore.h"
#include "data/store/PermanentStore.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/Scene.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "sound/Sound.h"

void InstallGameContext(engine::Scene& scene, std::shared_ptr<engine::PreferenceStore> prefs,
                        std::optional<engine::Resources> resources,
                        std::shared_ptr<engine::AudioDevice> device) {
  PlayerPrefsRepository::Attach(scene, std::move(prefs));
  scene.GetOrEmplace<Store::ConfigStore>();
  scene.GetOrEmplace<Store::PermanentStore>();
  scene.GetOrEmplace<MasterData>();
  // Both arguments are moved from, so neither may be used after this line.
  if (resources) Sound::Attach(scene, std::move(*resources), std::move(device));
}
