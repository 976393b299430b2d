// IdleField: the idle scene reduced to what a test needs — the game shell on the shipped master
// data with a temporary preference store, the idle controller with plain item templates, and
// whatever the test adds. Frames are stepped with a fixed time step.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "game/Game.h"
#include "stage/IdleGameController.h"
#include "tests/src/support/TempPrefs.h"

namespace testing_support {

inline std::filesystem::path ShippedResources() {
  if (const char* source = std::getenv("OILJET_SOURCE_DIR"))
    return std::filesystem::path(source) / "resources";
  return *engine::Resources::FindRoot(std::filesystem::read_symlink("/proc/self/exe").string());
}

// A red or yellow canister: the tag, the kind and a trigger pick-up volume.
inline engine::PrefabRef CanisterPrefab(ItemType kind) {
  return engine::Prefab::Make(
      kind == ItemType::Flour ? "Flour" : "Wheat", [kind](engine::GameObject& root) {
        root.SetTag(Collectable::Tag);
        root.AddComponent<Collectable>().itemType = kind;
        root.AddComponent<engine::SphereCollider>(engine::Vec3(0.0f), 0.4f).SetIsTrigger(true);
      });
}

class IdleField {
 public:
  using Extra = std::function<void(engine::Scene&, IdleGameController&)>;

  using Loaded = std::function<void(Store::PermanentStore&)>;

  // extra adds objects to the scene; loaded changes the saved record after the game shell has
  // loaded it and before anything starts, as if it had been saved that way; saved runs before the
  // scene is built, with the temporary preference store already in place.
  explicit IdleField(Extra extra = nullptr, Loaded loaded = nullptr,
                     std::function<void()> saved = nullptr) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    prefs.Install(scene);  // a fresh game, as in a new process
    scene.Emplace<engine::Resources>(ShippedResources());
    scene.Emplace<engine::Input>();
    scene.Emplace<engine::PhysicsWorld>();
    scene.Emplace<engine::tween::TweenManager>();
    if (saved) saved();
    scene.Load("idle", [this, extra](engine::Scene& s) {
      auto& gameObject = s.CreateGameObject("Game");
      gameObject.SetTag(Game::Tag);
      game = &gameObject.AddComponent<Game>();
      game->fpsCounter = &s.CreateGameObject("FpsCounter").AddComponent<FpsCounter>();
      auto& idleObject = s.CreateGameObject("IdleGameController");
      idleObject.SetTag(IdleGameController::Tag);
      idle = &idleObject.AddComponent<IdleGameController>();
      idle->wheatPackagePrefab = CanisterPrefab(ItemType::Wheat);
      idle->flourPrefab = CanisterPrefab(ItemType::Flour);
      idle->unchiPrefab = CanisterPrefab(ItemType::Unchi);
      if (extra) extra(s, *idle);
    });
    if (loaded) loaded(store());
    Frames(1);
  }
  ~IdleField() { engine::Log::SetConsoleLevel(engine::LogLevel::Info); }

  void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  // Steps until game time has advanced by seconds.
  void Seconds(double seconds, float dt = 1.0f / 30.0f) {
    const double until = scene.time().time() + seconds - 1e-6;
    while (scene.time().time() < until)
      scene.Step(dt);
  }
  Store::PermanentStore& store() { return Store::PermanentStore::Instance(); }

  TempPrefs prefs;                     // declared first: the store outlives the scene
  engine::Scene scene;                 // the idle scene
  Game* game = nullptr;                // the game shell
  IdleGameController* idle = nullptr;  // the idle controller
};

}  // namespace testing_support
