// IdleBenchScene: the idle sandbox set up for measuring — headless, on the shipped master data
// with a preference store in a temporary folder, 100 red canisters (or as many as asked for)
// lying on the ground, the
// character standing in the oil changer's receiver with 30 canisters in its backpack, and both
// machines working. Refill() restores that state between measured stretches (a full backpack,
// empty output piles), so every measured frame does the same kind of work.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Product.h"
#include "content/common/GameSystems.h"
#include "content/game/GameScene.h"
#include "data/store/PermanentStore.h"
#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/Collectable.h"
#include "game/GameContext.h"
#include "player/Player.h"
#include "production/FactorySourceReceiver.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "stage/IdleGameController.h"
#include "ui/IdleGameStartPanel.h"

namespace bench_support {

class IdleBenchScene {
 public:
  static constexpr float kDt = 1.0f / 30.0f;  // one frame at the game's rate
  static constexpr int kGroundCanisters = 100;
  static constexpr int kBackpackCanisters = 30;

  explicit IdleBenchScene(const std::filesystem::path& resources,
                          int groundCanisters = kGroundCanisters) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    std::string pattern = (std::filesystem::temp_directory_path() / "oiljet-bench-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    prefs_ = std::make_shared<engine::PreferenceStore>(directory_);
    InstallGameContext(scene, prefs_);
    scene.Emplace<engine::Resources>(resources);
    scene.Emplace<engine::Screen>();
    content::InstallGameSystems(scene);
    scene.Load("game", content::BuildGameScene);
    scene.Step(kDt);

    idle = IdleGameController::Instance();
    // The stage starts as a player's does once the start panel is closed.
    if (idle->gameStartPanel) idle->gameStartPanel->gameObject().SetActive(false);
    player = idle->GetPlayer();
    jack = idle->GetOilJack();
    changer = idle->GetOilChanger();
    // A grid of canisters on the open ground in front of the character's start.
    engine::GameObject& ground = scene.CreateGameObject("GroundCanisters");
    for (int i = 0; i < groundCanisters; ++i) {
      Collectable& c = idle->InstantiateWheatPackage(&ground.transform(), true);
      c.transform().SetPosition(
          {-10.0f + 1.05f * float(i % 20), 0.0f, -15.5f + 1.1f * float(i / 20)});
    }
    // The character stands in the changer's receiver and feeds it.
    auto* receiver = scene.FindObjectOfType<FactorySourceReceiver>();
    player->GetComponent<engine::Rigidbody>()->SetPosition(receiver->transform().position() *
                                                           engine::Vec3(1, 0, 1));
    Refill();
    for (int i = 0; i < 60; ++i)
      scene.Step(kDt);  // both machines are busy from here on
  }
  ~IdleBenchScene() {
    prefs_->WaitForPendingWrites();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  IdleBenchScene(const IdleBenchScene&) = delete;
  IdleBenchScene& operator=(const IdleBenchScene&) = delete;

  // Tops the backpack up to 30 canisters and takes the finished canisters off both output
  // piles, so the machines keep working.
  void Refill() {
    const int missing = kBackpackCanisters - player->backpackCount();
    for (int i = 0; i < missing; ++i)
      player->PutItem(ItemType::Wheat, nullptr);
    for (OilFactory* factory : {static_cast<OilFactory*>(jack), static_cast<OilFactory*>(changer)})
      while (Collectable* c = factory->FindLastDistributionIfExists()) {
        factory->ReleaseDistribution(*c);
        scene.Destroy(c->gameObject());
      }
  }

  // Declared before the scene: the store outlives it.
 private:
  std::filesystem::path directory_;                 // the temporary preference folder
  std::shared_ptr<engine::PreferenceStore> prefs_;  // the store the autosave writes to

 public:
  engine::Scene scene;                 // the sandbox
  IdleGameController* idle = nullptr;  // its controller
  Player* player = nullptr;            // the character
  OilJack* jack = nullptr;             // the pump
  OilChanger* changer = nullptr;       // the changer
};

// The shipped resources: $OILJET_SOURCE_DIR/resources, or the folder found beside the program.
inline std::optional<std::filesystem::path> FindResources(const char* argv0) {
  if (const char* source = std::getenv("OILJET_SOURCE_DIR"))
    return std::filesystem::path(source) / "resources";
  return engine::Resources::FindRoot(argv0, app::product::kResourcesVariable);
}

}  // namespace bench_support
