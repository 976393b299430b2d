/*
 * Places a hidden arrow at each stop of the tutorial and hands them all to a Tutorial component on
 * the idle controller's object. Positions are read from the built field objects once, here, so the
 * field has to be in place beforehand and an arrow does not follow a facility that moves later.
 * The returned struct points to the same arrows as the Tutorial.
 */
#include "content/idle/TutorialArrowsBuilder.h"

#include "content/common/ShapeKit.h"
#include "content/idle/BouncingArrow.h"
#include "content/idle/IdleFieldBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "production/FactorySourceReceiver.h"
#include "production/GoalOilReceiver.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "shop/JetpackShop.h"
#include "stage/IdleGameController.h"
#include "stage/Tutorial.h"

namespace content {

namespace {

using engine::Vec3;
namespace Shapes = engine::Shapes;

// The world position of a place, or the origin when it was not built.
Vec3 PlaceOf(const engine::Transform* place) {
  // For a missing place the arrow ends up at its tuning offset from the world origin, so a partly
  // built field still gets every arrow.
  return place ? place->position() : Vec3(0.0f);
}

// One arrow, hidden: its object stands where the tip rests, leaning back; the body under it
// carries the cone (tip first) and the stem behind it, and bobs along the arrow while it is shown.
engine::GameObject& AddArrow(engine::GameObject& parent, const char* name, const Vec3& tip,
                             const TutorialArrowsTuning& t,
                             const std::shared_ptr<engine::Material>& material) {
  // The anchor is made at local zero and then moved in world space, because tip is a world
  // position and the parent may have a transform of its own.
  engine::GameObject& arrow = AddAnchor(parent, name, Vec3(0.0f), Vec3(t.lean, 0, 0));
  arrow.transform().SetPosition(tip);
  // A separate body lets the bounce move the shapes along the leaning axis while the arrow object
  // keeps marking the resting tip.
  engine::GameObject& body = AddAnchor(arrow, "Body", Vec3(0.0f));
  // The half turn about x points the cone downwards, and raising it by half its height puts the
  // tip on the body's origin.
  AddPart(body, "Head", Share(Shapes::Cone(t.headRadius, t.headHeight, 24)), material,
          {Vec3(0, t.headHeight * 0.5f, 0), Vec3(180, 0, 0)}, false);
  // The 0.05 sinks the shaft into the cone's base so no gap shows: with a head of 1.0 and a shaft
  // of 0.8 it spans 0.95 to 1.75.
  AddPart(body, "Shaft", Share(Shapes::Cylinder(t.shaftRadius, t.shaftLength, 16)), material,
          {Vec3(0, t.headHeight + t.shaftLength * 0.5f - 0.05f, 0)}, false);
  auto& bounce = arrow.AddComponent<BouncingArrow>();
  bounce.body = &body.transform();
  bounce.height = t.bounceHeight;
  bounce.seconds = t.bounceSeconds;
  arrow.SetActive(false);
  return arrow;
}

}  // namespace

TutorialArrows BuildTutorialArrows(engine::GameObject& parent, IdleGameController& idle,
                                   const IdleFieldObjects& built, const TutorialArrowsTuning& t) {
  TutorialArrows arrows;
  engine::GameObject& container = AddAnchor(parent, "TutorialArrows", Vec3(0.0f));
  const auto material = Lit(t.color);
  // Gives the spot where a machine's output piles up; a null machine and an unset container both
  // fall back to the origin.
  auto pileOf = [](const OilFactory* machine) {
    return PlaceOf(machine ? machine->distributionsContainer.Get() : nullptr);
  };
  auto placeOf = [](const engine::Component* component) {
    return PlaceOf(component ? &component->transform() : nullptr);
  };

  arrows.oilJackArrow =
      &AddArrow(container, "OilJackArrow", pileOf(built.oilJack) + t.oilJackPile, t, material);
  // The changer gets two arrows: this one at its receiver, where oil goes in, and the next at its
  // output pile.
  arrows.oilChangerSourcesArrow =
      &AddArrow(container, "OilChangerSourcesArrow",
                placeOf(built.oilChanger.receiver) + t.oilChangerIntake, t, material);
  arrows.oilChangerDistributionsArrow =
      &AddArrow(container, "OilChangerDistributionsArrow",
                pileOf(built.oilChanger.changer) + t.oilChangerOutput, t, material);
  arrows.goalOilReceiverArrow =
      &AddArrow(container, "GoalOilReceiverArrow", placeOf(built.goal) + t.goalTank, t, material);
  arrows.jetpackShopArrow =
      &AddArrow(container, "JetpackShopArrow", placeOf(built.jetpackShop.shop) + t.jetpackShopPad,
                t, material);

  // A new arrow has to be assigned here as well as created above, or the Tutorial has no reference
  // to it.
  arrows.tutorial = &idle.gameObject().AddComponent<Tutorial>();
  arrows.tutorial->oilJackArrow = arrows.oilJackArrow;
  arrows.tutorial->oilChangerSourcesArrow = arrows.oilChangerSourcesArrow;
  arrows.tutorial->oilChangerDistributionsArrow = arrows.oilChangerDistributionsArrow;
  arrows.tutorial->goalOilReceiverArrow = arrows.goalOilReceiverArrow;
  arrows.tutorial->jetpackShopArrow = arrows.jetpackShopArrow;
  return arrows;
}

}  // namespace content
