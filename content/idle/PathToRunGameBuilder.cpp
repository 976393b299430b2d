/*
 * Lays out a walking route with a barrier across it. The waypoints go into the path in layout
 * order, then the gate is built and an area around the same spot is added as a trigger; the path
 * keeps pointers to all of them. All positions are relative to a root created under the given
 * parent.
 */
#include "content/idle/PathToRunGameBuilder.h"

#include "content/common/ShapeKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shapes.h"
#include "stage/GoalGate.h"
#include "stage/PathToRunGame.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace Shapes = engine::Shapes;

GoalGate& BuildGoalGate(GameObject& parent, const PathToRunGameLayout& l) {
  GameObject& gateObject = AddAnchor(parent, "GoalGate", l.gate);
  auto& gate = gateObject.AddComponent<GoalGate>();
  const float half = l.gateWidth * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    AddPart(gateObject, "Post", Shapes::Cylinder(0.22f, l.postHeight, 16), l.post,
            {Vec3(side * half, l.postHeight * 0.5f, 0)});
    AddPart(gateObject, "Cap", Shapes::Sphere(0.3f, 12, 8), l.stripeA,
            {Vec3(side * half, l.postHeight + 0.1f, 0)});
  }
  // The hinge sits on the right post; the pole reaches left across the gateway, so a roll of
  // -90° swings it straight up.
  GameObject& pole = AddAnchor(gateObject, "Pole", Vec3(half, l.postHeight - 0.35f, 0));
  // With a gateway of 4.4 each stripe is (4.4 - 0.2) / 6 = 0.7 wide. The row starts 0.1 from the
  // hinge and ends 0.1 short of the left post's middle.
  const int stripes = 6;
  const float stripe = (l.gateWidth - 0.2f) / float(stripes);
  auto meshStripe = Share(Shapes::Box(Vec3(stripe, 0.28f, 0.28f)));
  auto red = Lit(l.stripeA);
  auto white = Lit(l.stripeB);
  for (int i = 0; i < stripes; ++i)
    AddPart(pole, "Stripe", meshStripe, i % 2 ? white : red,
            {Vec3(-0.1f - stripe * (float(i) + 0.5f), 0, 0)});
  // The gate gets the hinge anchor, so one turn swings all stripes as a single pole.
  gate.pole = &pole;
  return gate;
}

}  // namespace

PathToRunGame& BuildPathToRunGame(GameObject& parent, const PathToRunGameLayout& l) {
  GameObject& root = parent.scene().CreateGameObject("PathToRunGame", &parent.transform());
  auto& path = root.AddComponent<PathToRunGame>();
  int i = 0;
  for (const Vec3& at : l.waypoints)
    path.positions.emplace_back(&AddAnchor(root, "Waypoint" + std::to_string(i++), at).transform());
  path.goalGate = &BuildGoalGate(root, l);
  GameObject& area = AddAnchor(root, "OpenGateArea", l.gate);
  // Raising the box by half its height stands it on the ground. The default depth of 9 around z =
  // 7.5 covers z 3 to 12, which includes the last waypoint at z = 11 but not the first at z = 1.
  path.openGateArea = &AddTriggerBox(area, Vec3(0, l.openGateArea.y * 0.5f, 0), l.openGateArea);
  return path;
}

}  // namespace content
