/*
 * Builds the oil changer: a shared machine frame, one animated model per grade, the intake
 * storage, the processing points, the output and the hand-in volume. BuildOilChanger creates the
 * frame first and then fills in the changer's and the factory controller's pointers as each part
 * is made. The grade models differ in accent colour and growth but share one animator controller.
 * The hand-in receiver is linked to the same factory controller that holds the count balloon and
 * the full sign.
 */
#include "content/idle/OilChangerBuilder.h"

#include <array>

#include "content/common/Balloons.h"
#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/ChangerMachineController.h"
#include "content/idle/OilMachineFrame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "production/FactoryController.h"
#include "production/FactorySourceReceiver.h"
#include "production/OilChanger.h"
#include "production/OilChangerModel.h"
#include "production/OilChangerSourceStorage.h"
#include "ui/ItemCountBalloon.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace Shapes = engine::Shapes;

// Supplies the five accents, and AccentOfGrade chooses among them for the grade. The housing and
// the press head are painted in the result.
Vec4 ColorOfGrade(int grade) {
  const std::array<Vec4, 5> colors = {palette::Teal, palette::Royal, palette::Gold,
                                      palette::ShirtGrade3, palette::RedOil};
  return AccentOfGrade(colors, grade);
}

// One grade's machine: a housing with a hopper on the intake side, a chute at the front, rollers
// under a press on top and a chimney; the rollers and the press move.
OilChangerModel& BuildMachine(engine::GameObject& models, int grade,
                              const std::shared_ptr<engine::AnimatorController>& controller,
                              const OilChangerTuning& t) {
  // The growth per grade is applied through this root, so the part sizes below are the same for
  // every grade.
  engine::GameObject& root = AddGradeModelRoot(models, "MachineGrade", grade, t.growthPerGrade);
  const Vec4 accent = ColorOfGrade(grade);
  AddPart(root, "Housing", Shapes::RoundedBox(Vec3(4.4f, 2.6f, 3.2f), 0.3f), accent,
          {Vec3(1.0f, 1.3f, 0.6f)});
  AddPart(root, "Hopper", Shapes::Cone(1.0f, 1.2f, 20), palette::SteelLight,
          {Vec3(-2.2f, 3.3f, 0.4f), Vec3(180, 0, 0)});
  AddPart(root, "HopperNeck", Shapes::Cylinder(0.45f, 1.4f, 16), palette::SteelDark,
          {Vec3(-2.2f, 2.1f, 0.4f)});
  AddPart(root, "Chute", Shapes::Box(Vec3(1.2f, 0.15f, 1.2f)), palette::SteelDark,
          {Vec3(1.0f, 0.9f, -1.4f), Vec3(-25, 0, 0)});
  AddPart(root, "Apron", Shapes::Box(Vec3(2.0f, 0.1f, 1.2f)), palette::Concrete,
          {Vec3(1.0f, 0.05f, -2.5f)}, false);
  AddPart(root, "Chimney", Shapes::Cylinder(0.3f, 1.6f, 12), palette::SteelDark,
          {Vec3(2.6f, 3.4f, 1.4f)});
  // Rollers and press each get their own anchor because the animator moves these two transforms;
  // parts attached directly to the root stay still relative to it.
  engine::GameObject& rollers = AddAnchor(root, "Rollers", Vec3(0.6f, 2.9f, 0.4f));
  auto roller = Share(Shapes::Cylinder(0.28f, 2.0f, 16));
  auto steel = Lit(palette::SteelLight);
  // Turning each cylinder by 90 degrees about z lays it along x. The spacing of 0.7 against a
  // diameter of 0.56 leaves a gap of 0.14, and the rollers' undersides at 2.62 just clear the
  // housing's top at 2.6.
  for (float z : {-0.7f, 0.0f, 0.7f})
    AddPart(rollers, "Roller", roller, steel, {Vec3(0, 0, z), Vec3(0, 0, 90)});
  // The arm is 1.6 long and raised by half of that, so its foot is at the anchor and the head sits
  // at its upper end.
  engine::GameObject& press = AddAnchor(root, "Press", Vec3(2.2f, 2.7f, 0.4f));
  AddPart(press, "PressArm", Shapes::Box(Vec3(0.3f, 1.6f, 0.3f)), palette::SteelDark,
          {Vec3(0, 0.8f, 0)});
  AddPart(press, "PressHead", Shapes::RoundedBox(Vec3(0.8f, 0.4f, 0.8f), 0.1f), accent,
          {Vec3(0, 1.6f, 0)});

  auto& animator = root.AddComponent<engine::Animator>(controller);
  // The bone names come from the controller class itself, so the motion and these transforms are
  // matched by the same constants. A part that is not bound here would not be moved by the
  // animation.
  animator.BindBone(ChangerMachineController::Rollers, rollers.transform());
  animator.BindBone(ChangerMachineController::Press, press.transform());
  auto& model = root.AddComponent<OilChangerModel>();
  model.animator = &animator;
  return model;
}

}  // namespace

OilChangerParts BuildOilChanger(engine::GameObject& parent, const Vec3& position,
                                const OilChangerTuning& t) {
  engine::GameObject& root = AddAnchor(parent, "OilChanger", position);
  auto& changer = AddOilMachine<OilChanger>(
      root,
      {.frameSize = Vec2(4.4f, 3.2f), .shadowSize = Vec2(5.0f, 3.8f), .center = Vec2(1.0f, 0.6f)});
  // AddOilMachine has to come first: both factoryController and modelsContainer are dereferenced
  // from here on.
  FactoryController& controller = *changer.factoryController;

  ChangerMotionSettings motion;
  motion.cycleSeconds = t.rollerCycleSeconds;
  // Built once and passed to each machine as a shared pointer; every machine still gets its own
  // animator, bound to its own parts.
  const auto machineController = ChangerMachineController::Build(motion);
  // The empty entry keeps index and grade equal, so the loop starts at 1 and the first machine
  // lands at index 1. Code that reads this list must expect a null model for grade 0.
  changer.modelsByGrade.emplace_back();  // grade 0 is the bare frame
  for (int grade = 1; grade <= t.gradeLooks; ++grade)
    changer.modelsByGrade.emplace_back(
        &BuildMachine(*changer.modelsContainer, grade, machineController, t));

  engine::GameObject& storage = AddAnchor(root, "SourceStorage", t.storageOrigin);
  // The pallet is set off from the storage origin, reaching from -2.5 to 0.9 in x and from -4.0 to
  // 0.8 in z, so most of it lies towards the camera. Its top is at 0.12.
  AddPart(storage, "Pallet", Shapes::Box(Vec3(3.4f, 0.12f, 4.8f)), palette::Concrete,
          {Vec3(-0.8f, 0.06f, -1.6f)}, false);
  changer.sourceStorage = &storage.AddComponent<OilChangerSourceStorage>();
  // The container sits at the changer's origin without an offset, so positions inside it and the
  // three processing points share the same local space.
  changer.processingContainer = &AddAnchor(root, "Processing", Vec3(0.0f)).transform();
  changer.processingPoint1 = &AddAnchor(root, "ProcessingPoint1", t.point1).transform();
  changer.processingPoint2 = &AddAnchor(root, "ProcessingPoint2", t.point2).transform();
  changer.processingPoint3 = &AddAnchor(root, "ProcessingPoint3", t.point3).transform();
  AddOilMachineOutput(root, changer, t.pileOrigin);
  AddBlocker(root, "Blocker", t.blockerCenter, t.blockerSize);

  // The hand-in volume in front of the intake pile, with a painted pad to show where it is.
  engine::GameObject& receiverObject = AddAnchor(root, "Receiver", t.receiverCenter);
  receiverObject.SetTag(FactorySourceReceiver::Tag);
  // The trigger is centred on the receiver object itself, so the height in receiverCenter is the
  // middle of the volume.
  AddTriggerBox(receiverObject, Vec3(0.0f), t.receiverSize);
  // Subtracting the receiver's height brings the pad back to the ground. With a centre at height 1
  // the local offset is -0.98, which puts the pad's middle at 0.02 and its underside at 0.
  AddPart(receiverObject, "Pad", Shapes::Box(Vec3(t.receiverSize.x, 0.04f, t.receiverSize.z)),
          palette::GroundPath, {Vec3(0, 0.02f - t.receiverCenter.y, 0)}, false);
  auto& receiver = receiverObject.AddComponent<FactorySourceReceiver>();
  // Without this link the receiver would have no factory to pass items to. The changer has a
  // single hand-in point, which takes index 0.
  receiver.factoryController = &controller;
  receiver.receiverIndex = 0;

  controller.sourceCountBalloons.emplace_back(
      &BuildItemCountBalloon(root, &root.transform(), t.balloonOffset));
  controller.distributionIsFullUI = &BuildOutputFullSign(root, &root.transform(), t.fullSignOffset);
  return {&changer, &receiver};
}

}  // namespace content
