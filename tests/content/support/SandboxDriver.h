// SandboxDriver: the game scene headless on the shipped master data with a temporary preference
// store, its start panel closed by a tap on the start button (and, on a fresh first stage, the
// tutorial's first camera move waited out), and a finger that walks the character: it presses
// in the middle of the screen and holds the pointer towards a world target, as a player steering
// the stick would. Frames are stepped with a fixed time step.
#pragma once

#include <functional>

#include "content/common/GameSystems.h"
#include "content/game/GameScene.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "stage/IdleGameController.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"
#include "ui/IdleGameStartPanel.h"

namespace testing_support {

class SandboxDriver {
 public:
  static constexpr float kDt = 1.0f / 30.0f;  // one frame
  // How far the finger is held from where it went down, in viewport units: past the stick's
  // top-speed distance and inside its origin-follow distance, so the centre never moves.
  static constexpr float kHold = 0.14f;

  // loaded changes the saved record after the game shell has loaded it and before anything
  // starts, as if it had been saved that way.
  // With closeStartPanel false the stage waits at its start panel.
  explicit SandboxDriver(std::function<void(Store::PermanentStore&)> loaded = nullptr,
                         bool closeStartPanel = true) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    prefs.Install(scene);  // a fresh game, as in a new process
    scene.Emplace<engine::Resources>(ShippedResources());
    scene.Emplace<engine::Screen>();
    content::InstallGameSystems(scene);
    scene.Load("game", content::BuildGameScene);
    if (loaded) loaded(store());
    Frames(1);
    player = scene.FindObjectOfType<Player>();
    if (closeStartPanel) {
      TapStartButton();
      // On a fresh first stage the tutorial shows the oil jack before the character may move.
      StepUntil([this] { return !player || player->playerMove->inputEnabled(); }, 5.0f);
    }
  }

  // Presses and releases the finger on the start panel's button, a frame each, as a player
  // starting the stage does; nothing happens when the panel is not open.
  void TapStartButton() {
    IdleGameController* idle = IdleGameController::Instance();
    UI::IdleGameStartPanel* panel = idle ? idle->gameStartPanel.Get() : nullptr;
    if (!panel || !panel->gameObject().activeInHierarchy() || !panel->startButton) return;
    const engine::Rect r = panel->startButton->screenRect();
    const engine::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    engine::Input& input = engine::Input::Of(scene);
    input.PointerDown(centre);
    Frames(1);
    input.PointerUp(centre);
    Frames(1);
  }
  ~SandboxDriver() { engine::Log::SetConsoleLevel(engine::LogLevel::Info); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(kDt);
  }
  // Steps until done() holds or maxSeconds of game time pass; false on time-out.
  bool StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int i = 0; i < int(maxSeconds / kDt); ++i) {
      if (done()) return true;
      scene.Step(kDt);
    }
    return done();
  }
  engine::Vec3 PlayerPosition() const { return player->transform().position(); }

  // Walks towards target until arrived() holds (by default: within reach of it on the ground),
  // then lets go and waits until the character stands. False when it did not arrive in time.
  bool WalkTo(const engine::Vec3& target, std::function<bool()> arrived = nullptr,
              float maxSeconds = 20.0f) {
    if (!arrived)
      arrived = [this, target] { return GroundDistance(PlayerPosition(), target) < 0.6f; };
    const bool ok = WalkUntil(target, arrived, maxSeconds);
    StepUntil([this] { return player->playerMove->IsSlowerThan(0.2f); }, 2.0f);
    return ok;
  }
  // Walks towards target until done() holds and lifts the finger then, the character still
  // moving. False when done() did not come true in time.
  bool WalkUntil(const engine::Vec3& target, const std::function<bool()>& done, float maxSeconds) {
    engine::Input& input = engine::Input::Of(scene);
    const engine::Screen& screen = *scene.Get<engine::Screen>();
    const engine::Vec2 size(float(screen.width()), float(screen.height()));
    const engine::Vec2 centre = size * 0.5f;
    input.PointerDown(centre);
    Frames(1);  // the stick's centre is where the finger went down, before it moves
    const bool ok = StepUntil(
        [&] {
          if (done()) return true;
          // The camera looks along +z without turning, so up the screen is +z and right is +x.
          const engine::Vec3 d = target - PlayerPosition();
          engine::Vec2 dir(d.x, d.z);
          const float length = glm::length(dir);
          if (length > 1e-4f) dir /= length;
          input.PointerMove(centre + dir * kHold * size);
          return false;
        },
        maxSeconds);
    input.PointerUp(centre);
    return ok;
  }
  // The character's body overlaps the collider's volume on the ground plane.
  bool Touches(const engine::Collider& volume) const {
    const engine::Bounds b = volume.bounds();
    const engine::Vec3 p = PlayerPosition();
    const float margin = 0.5f;  // well inside, not just grazing
    return p.x > b.min().x - margin && p.x < b.max().x + margin && p.z > b.min().z - margin &&
           p.z < b.max().z + margin;
  }
  static float GroundDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
  }
  Store::PermanentStore& store() { return Store::PermanentStore::Instance(); }

  TempPrefs prefs;           // declared first: the store outlives the scene
  engine::Scene scene;       // the sandbox
  Player* player = nullptr;  // the character
};

}  // namespace testing_support
