/*
 * Builds a pump jack in two layers: a fixed root holding the blocker, the output and the sign, and
 * one pump model per grade beneath the machine's models container. The machine frame comes first,
 * since it supplies the container and the factory controller used afterwards. A single rocking
 * animation is shared by all the pumps, each of which binds it to its own beam and crank.
 */
#include "content/idle/OilJackBuilder.h"

#include <array>

#include "content/common/Balloons.h"
#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/OilMachineFrame.h"
#include "engine/anim/Animator.h"
#include "animation/RockingBeamController.h"
#include "engine/core/Scene.h"
#include "engine/render/Shapes.h"
#include "production/FactoryController.h"
#include "production/OilJack.h"
#include "production/OilJackModel.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace Shapes = engine::Shapes;

// Five accents match the default five looks; grade 1 takes the first, Rust. A change to the number
// of looks should be checked against this list.
Vec4 ColorOfGrade(int grade) {
  const std::array<Vec4, 5> colors = {palette::Rust, palette::Teal, palette::Royal, palette::Gold,
                                      palette::ShirtGrade3};
  return AccentOfGrade(colors, grade);
}

// One grade's pump: a samson post, a beam with a horse head over the well, a crank with its
// counterweight and a motor box. The beam and the crank are the animated parts.
OilJackModel& BuildPump(engine::GameObject& models, int grade,
                        const std::shared_ptr<engine::AnimatorController>& controller,
                        const OilJackTuning& t) {
  // The yaw turns only the model: at -90 the head's side, local -z, comes to face +x, which puts
  // the grade 1 well at x 1.9, level with the default generation point.
  engine::GameObject& root = AddGradeModelRoot(models, "PumpGrade", grade, t.growthPerGrade);
  // Side-on to the camera, so the rocking beam reads; the horse head faces the field's middle.
  root.transform().SetLocalEulerAngles(Vec3(0, t.pumpYaw, 0));
  const Vec4 accent = ColorOfGrade(grade);
  AddPart(root, "Base", Shapes::RoundedBox(Vec3(2.6f, 0.4f, 5.4f), 0.1f), palette::Concrete,
          {Vec3(0, 0.2f, 0.4f)}, false);
  AddPart(root, "Well", Shapes::Cylinder(0.35f, 0.8f, 16), palette::SteelDark,
          {Vec3(0, 0.4f, -1.9f)});
  // The sign of side mirrors both the offset and the lean of the two posts.
  for (float side : {-1.0f, 1.0f})
    AddPart(root, "Post", Shapes::Box(Vec3(0.22f, 3.2f, 0.22f)), palette::SteelLight,
            {Vec3(side * 0.55f, 1.9f, 0.1f), Vec3(side * 0.0f, 0, side * -8.0f)});
  // The beam pivots on top of the post.
  engine::GameObject& beam = AddAnchor(root, "Beam", Vec3(0, 3.4f, 0.1f));
  // The beam parts hang from the pivot anchor, so turning that one transform rocks the body, head
  // and rod together.
  AddPart(beam, "BeamBody", Shapes::Box(Vec3(0.35f, 0.38f, 4.6f)), accent, {Vec3(0, 0, 0.2f)});
  AddPart(beam, "HorseHead", Shapes::RoundedBox(Vec3(0.5f, 1.3f, 0.6f), 0.2f), accent,
          {Vec3(0, -0.35f, -2.2f), Vec3(-12, 0, 0)});
  // With the beam level the rod's lower end is at 3.4 - 1.7 - 1.1 = 0.6, below the well's top at
  // 0.8, so no gap shows between them.
  AddPart(beam, "Rod", Shapes::Cylinder(0.05f, 2.2f, 8), palette::SteelDark,
          {Vec3(0, -1.7f, -2.35f)});
  // The crank turns at the back, driven by the motor.
  engine::GameObject& crank = AddAnchor(root, "Crank", Vec3(0, 1.25f, 2.1f));
  AddPart(crank, "Arm", Shapes::Box(Vec3(0.3f, 1.6f, 0.25f)), palette::SteelDark,
          {Vec3(0, 0.3f, 0)});
  AddPart(crank, "Counterweight", Shapes::RoundedBox(Vec3(0.5f, 0.7f, 0.9f), 0.15f), accent,
          {Vec3(0, -0.55f, 0)});
  AddPart(root, "Motor", Shapes::RoundedBox(Vec3(1.0f, 0.9f, 1.0f), 0.15f), palette::SteelDark,
          {Vec3(0, 0.85f, 2.7f)});
  // The lamp marks grade 3 and up. It belongs to the root, so it stays still while the beam rocks.
  if (grade >= 3)
    AddPart(root, "Lamp", Shapes::Sphere(0.22f, 12, 8), palette::FlameHot, {Vec3(0, 3.85f, 0.1f)},
            false);

  auto& animator = root.AddComponent<engine::Animator>(controller);
  // The controller is shared and knows its moving parts only by key; these bindings tie the keys
  // to this pump's own transforms.
  animator.BindBone(RockingBeamController::Beam, beam.transform());
  animator.BindBone(RockingBeamController::Crank, crank.transform());
  auto& model = root.AddComponent<OilJackModel>();
  model.animators.emplace_back(&animator);
  return model;
}

}  // namespace

OilJack& BuildOilJack(engine::GameObject& parent, const Vec3& position, const OilJackTuning& t) {
  engine::GameObject& root = AddAnchor(parent, "OilJack", position);
  auto& jack = AddOilMachine<OilJack>(root, {.frameSize = Vec2(2.6f, 5.4f),
                                             .shadowSize = Vec2(3.0f, 5.8f),
                                             .center = Vec2(0.0f),
                                             .yaw = t.pumpYaw});

  RockingBeamSettings rocking;
  rocking.rockDegrees = t.rockDegrees;
  rocking.cycleSeconds = t.cycleSeconds;
  const auto beamController = RockingBeamController::Build(rocking);
  // The empty entry keeps the index equal to the grade: five looks give six entries, with the
  // grade 5 pump at index 5.
  jack.modelsByGrade.emplace_back();  // grade 0 is the bare frame
  for (int grade = 1; grade <= t.gradeLooks; ++grade)
    jack.modelsByGrade.emplace_back(&BuildPump(*jack.modelsContainer, grade, beamController, t));

  // The point hangs from the jack's root, so it neither turns with pumpYaw nor shifts as the pump
  // grows.
  jack.distributionGenerationPoint =
      &AddAnchor(root, "GenerationPoint", t.generationPoint).transform();
  AddOilMachineOutput(root, jack, t.pileOrigin);
  // The blocker does not follow pumpYaw; its long side along x suits the default turn of -90. It
  // ends at z -1.7, short of the pile's start at z -3.2, which leaves the pile within reach.
  AddBlocker(root, "Blocker", t.blockerCenter, t.blockerSize);
  jack.factoryController->distributionIsFullUI =
      &BuildOutputFullSign(root, &root.transform(), t.fullSignOffset);
  return jack;
}

}  // namespace content
