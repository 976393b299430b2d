/*
 * Supplies the parts that oil machines have in common, whatever their type. WireOilMachine links
 * machine and controller both ways and creates the containers; a builder then puts its grade
 * models under modelsContainer with AddGradeModelRoot and AccentOfGrade, and adds the output
 * points last or in between. Grades count from 1 in both helpers.
 */
#include "content/idle/OilMachineFrame.h"

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "engine/render/Shapes.h"
#include "production/OilFactory.h"

namespace content {

using engine::Vec3;

void WireOilMachine(engine::GameObject& root, FactoryController& controller, OilFactory& machine,
                    const OilMachineFootprint& f) {
  controller.factory = &machine;
  machine.factoryController = &controller;
  const Vec3 turn(0, f.yaw, 0);

  engine::GameObject& shown = AddAnchor(root, "Models", Vec3(0.0f));
  machine.containerToHideModelsWhenInactive = &shown;
  engine::GameObject& firstGrade = AddAnchor(shown, "ModelsForGrade1", Vec3(0.0f));
  // Boxes are placed by their middle, so a height of half the thickness rests them on the ground:
  // 0.1 for the 0.2 thick frame, 0.03 for the 0.06 pad.
  AddPart(firstGrade, "Frame", engine::Shapes::Box(Vec3(f.frameSize.x, 0.2f, f.frameSize.y)),
          palette::SteelLight, {Vec3(f.center.x, 0.1f, f.center.y), turn});
  machine.modelsContainerForGrade1 = &firstGrade;
  machine.modelsContainer = &AddAnchor(shown, "ModelsContainer", Vec3(0.0f));

  // The pad hangs on root, not on "Models", so hiding that container doesn't hide the pad too.
  engine::GameObject& shadow = AddAnchor(root, "InactiveShadow", Vec3(0.0f));
  AddPart(shadow, "Pad", engine::Shapes::Box(Vec3(f.shadowSize.x, 0.06f, f.shadowSize.y)),
          palette::SteelDark, {Vec3(f.center.x, 0.03f, f.center.y), turn}, false);
  machine.inactiveShadowContainer = &shadow;
}

engine::GameObject& AddGradeModelRoot(engine::GameObject& models, const std::string& prefix,
                                      int grade, float growthPerGrade) {
  engine::GameObject& root = AddAnchor(models, prefix + std::to_string(grade), Vec3(0.0f));
  // Grade 1 keeps scale 1; at growthPerGrade 0.1, grade 5 gets 1.4.
  root.transform().SetLocalScale(Vec3(1.0f + growthPerGrade * float(grade - 1)));
  return root;
}

engine::Vec4 AccentOfGrade(std::span<const engine::Vec4> colors, int grade) {
  // The list must not be empty, since its size is the divisor.
  return colors[static_cast<size_t>(grade - 1) % colors.size()];
}

void AddOilMachineOutput(engine::GameObject& root, OilFactory& machine, const Vec3& pileOrigin) {
  machine.distributionsContainer = &AddAnchor(root, "Distributions", pileOrigin).transform();
  // Walkers stop 4 units nearer the camera than the pile's origin: a pile at z = -3.2 gives z =
  // -7.2.
  machine.workerPickUpFlourPoint =
      &AddAnchor(root, "WorkerPickUpPoint", pileOrigin + Vec3(0, 0, -4.0f)).transform();
}

}  // namespace content
