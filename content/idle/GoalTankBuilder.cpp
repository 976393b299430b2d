/*
 * Assembles the goal tank under one tagged root that carries both the trigger volume and the
 * receiver component. The visible basin hangs from a child anchor, while the blocker, heap anchor
 * and balloon attach to the root. The receiver is added before the last two because its pointers
 * to them are filled in at the end.
 */
#include "content/idle/GoalTankBuilder.h"

#include "content/common/Balloons.h"
#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "production/GoalOilReceiver.h"
#include "ui/SalesGoalBalloon.h"

namespace content {

namespace {
using engine::Vec3;
namespace Shapes = engine::Shapes;
}  // namespace

GoalOilReceiver& BuildGoalTank(engine::GameObject& parent, const Vec3& position,
                               const GoalTankTuning& t) {
  engine::GameObject& root = AddAnchor(parent, "GoalOilReceiver", position);
  root.SetTag(GoalOilReceiver::Tag);
  const Vec3 s = t.tankSize;
  // Centred at the wall height and twice as tall, the volume starts at the ground. The default
  // tank gives 13.2 by 2.8 by 11.6, so it reaches 1.6 past the blocker on each side.
  AddTriggerBox(root, Vec3(0, s.y, 0),
                Vec3(s.x + 2.0f * t.triggerMargin, s.y * 2.0f, s.z + 2.0f * t.triggerMargin));
  auto& receiver = root.AddComponent<GoalOilReceiver>();

  engine::GameObject& tank = AddAnchor(root, "Tank", Vec3(0.0f));
  auto wall = Lit(palette::TankBlue);
  AddPart(tank, "Floor", Shapes::Box(Vec3(s.x, 0.2f, s.z)), palette::SteelLight, {Vec3(0, 0.1f, 0)},
          false);
  const float w = t.wallThickness;
  AddPart(tank, "WallBack", Share(Shapes::Box(Vec3(s.x, s.y, w))), wall,
          {Vec3(0, s.y * 0.5f, (s.z - w) * 0.5f)}, false);
  // The wall facing the camera is only 60% as high, 0.84 by default.
  AddPart(tank, "WallFront", Share(Shapes::Box(Vec3(s.x, s.y * 0.6f, w))), wall,
          {Vec3(0, s.y * 0.3f, -(s.z - w) * 0.5f)}, false);
  for (float side : {-1.0f, 1.0f})
    AddPart(tank, "WallSide", Share(Shapes::Box(Vec3(w, s.y, s.z))), wall,
            {Vec3(side * (s.x - w) * 0.5f, s.y * 0.5f, 0)}, false);
  AddBlocker(root, "Blocker", Vec3(0, s.y * 0.5f, 0), Vec3(s.x, s.y, s.z));

  receiver.putItemPoint = &AddAnchor(root, "PutItemPoint", t.heapAnchor).transform();
  receiver.salesGoalBalloon = &BuildSalesGoalBalloon(root, &root.transform(), t.balloonOffset);
  return receiver;
}

}  // namespace content
