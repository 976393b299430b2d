// Perception: the bot's eyes. Each frame it reads the scene as a player sees it — where the
// character, the machines, the piles, the pads and the shops stand, what the balloons, the balance
// and the panels show and where their buttons are on the screen, and in the run phase the hop and
// the judge window — and hands it over as a View of plain values. It only reads: every component
// it looks at is held as a const pointer, and the one non-const call it makes, laying a UI
// rectangle out to learn where it is on the screen, changes nothing the game sees.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "tools/bot/View.h"

namespace engine {
class Collider;
class Scene;
class Transform;
}  // namespace engine
class ContributionArea;
class IdleGameController;

namespace bot {

class Perception {
 public:
  explicit Perception(engine::Scene& scene) : _scene(scene) {}

  // What the game shows now. A full look (when the bot plans) also reads the goal, the machines,
  // the piles, the pads and the shops; a quick look (the frames between) only what a player
  // follows from moment to moment: the panels, the stick, the character and the run.
  View Look(bool full);

 private:
  // The parts of the idle field that stay for the scene's life, found once per scene.
  struct IdleFixtures {
    engine::Ref<IdleGameController> idle;                   // whose scene they belong to
    std::vector<engine::Ref<ContributionArea>> pads;        // the contribution pads
    std::vector<engine::Ref<engine::Collider>> padVolumes;  // their trigger volumes, in step
    std::vector<PadKind> padKinds;                          // what each sells, in step
    std::vector<engine::Ref<engine::Collider>> avoid;       // the bin and the pads
    std::vector<GroundBox> walls;                           // the solid blockers
    engine::Ref<engine::Collider> intake;                   // the changer's intake volume
    engine::Ref<engine::Collider> goal;                     // the tank's hand-over volume
    engine::Ref<engine::Collider> jetpackShop;              // the shop's pad
    std::vector<engine::Ref<engine::Transform>> itemPiles;  // parents of lying items
  };

  void LookIdle(View& view, bool full);
  // The goal, the machines, the piles, the pads and the shops.
  void LookAtField(const IdleGameController& idle, const IdleFixtures& f, IdleView& v);
  void LookRun(View& view);
  // Finds the fixtures again when the idle controller is not the one they were found for.
  const IdleFixtures& Fixtures(const IdleGameController& idle);

  engine::Scene& _scene;   // the game being looked at
  IdleFixtures _fixtures;  // found for the current scene
};

}  // namespace bot
