// Game: the top-level controller of the game scene (tag "GameController"). At creation it sets
// up tweens and the frame rate, loads the master data, the settings and the saved progress (sized
// from the master data), initialises a new stage and chooses the phase; then it keeps three
// repeating timers: save every 1 s, save with flush every 10 s, and the frame-rate governor. It
// also switches the scene from the idle phase to the run phase.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/GamePhase.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/FpsCounter.h"

namespace engine {
class Scene;
}
namespace Store {
class PermanentStore;
}
class IdleGameRegistry;
namespace UI {
class PlayerBalancePanel;
}

class Game : public engine::Behaviour {
 public:
  static constexpr const char* Tag = "GameController";  // the tag Instance looks for

  // Calls into the run controller, which lives above the game shell; the scene builder connects
  // them. An unset link does nothing.
  struct Links {
    engine::Ref<engine::GameObject> runGameController;  // the run controller's object
    // The run controller sets up its player, continuing the idle character's pose if given.
    std::function<void(const std::optional<engine::AnimatorStateInfo>&)> initializeRunGamePlayer;
    std::function<void()> allowToRun;  // the run controller lets it run
  };

  engine::Ref<IdleGameRegistry> idleGameController;  // its donut factories size the record
  engine::Ref<FpsCounter> fpsCounter;                // measures the frame rate for the governor
  engine::Ref<UI::PlayerBalancePanel> balancePanel;  // the money display of both phases
  Links links;                                       // see Links

  // The game of the active scene, cached on it (set when it is created, cleared when destroyed).
  static Game* Instance();
  // As Instance, finding the object tagged "GameController" in scene when nothing is cached.
  static Game* Instance(engine::Scene& scene);
  // The phase of the running stage; Unspecified when there is no game.
  static GamePhase Phase();

  // Enters the run phase: the phase becomes Run and the run controller's object is activated.
  void InitializeRunGame();
  // Hands the idle character's animation state (none at a cold start) to the run controller,
  // so the run-phase character continues the same pose.
  void InitializeRunGamePlayer(const std::optional<engine::AnimatorStateInfo>& animatorState);
  // Lets the run-phase character run (for binding to a control or an animation event).
  void StartRunGame();
  // The balance panel, through which the idle and run controllers show the money; null if none.
  UI::PlayerBalancePanel* BalancePanel() const { return balancePanel.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SavePermanentStore();
  void SavePermanentStoreWithFlush();
  // The frame-rate governor: below 45 fps an unlimited or high target rate drops to 30; else,
  // below 24 fps, the quality level drops one step. Never raises either.
  void DecreaseQualityIfNeeded();
  // Sizes the saved record's lists from the master data and the scene.
  void SizePermanentStore();

  GamePhase _phase = GamePhase::Unspecified;  // the phase of the running stage
  bool _loaded = false;                       // the saved record was loaded at creation
};
