// OilMachineFrame: what the oil jack and the oil changer stand on alike — the machine and its
// pacing controller wired to each other; the containers shown by grade (the bare frame at grade
// 0, one model per grade above it) and the pad shown while the machine is not built; the root and
// accent colour of one grade's model; the output pile and the point where walkers pick up.
#pragma once

#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "production/FactoryController.h"

class OilFactory;

namespace content {

// The bare frame and the inactive pad of a machine, in its local space.
struct OilMachineFootprint {
  engine::Vec2 frameSize;   // x and z of the frame shown at grade 0
  engine::Vec2 shadowSize;  // x and z of the pad shown while the machine is not built
  engine::Vec2 center;      // their centre (x, z)
  float yaw = 0.0f;         // their turn about y, degrees
};

// Sets up a machine added to root with its controller: the "Models" container with the bare
// frame ("ModelsForGrade1") and the empty "ModelsContainer" each grade's model goes under, and the
// "InactiveShadow" pad.
void WireOilMachine(engine::GameObject& root, FactoryController& controller, OilFactory& machine,
                    const OilMachineFootprint& footprint);

// Adds the pacing controller and then the machine to root and wires them (see WireOilMachine).
template <class Machine>
Machine& AddOilMachine(engine::GameObject& root, const OilMachineFootprint& footprint) {
  auto& controller = root.AddComponent<FactoryController>();
  auto& machine = root.AddComponent<Machine>();
  WireOilMachine(root, controller, machine, footprint);
  return machine;
}

// The root of one grade's model under models, named prefix + grade, grown by growthPerGrade for
// each grade above the first.
engine::GameObject& AddGradeModelRoot(engine::GameObject& models, const std::string& prefix,
                                      int grade, float growthPerGrade);
// A grade's accent: the colours in turn, from grade 1.
engine::Vec4 AccentOfGrade(std::span<const engine::Vec4> colors, int grade);

// The output pile's parent at pileOrigin and, in front of it, the point where walkers pick up.
void AddOilMachineOutput(engine::GameObject& root, OilFactory& machine,
                         const engine::Vec3& pileOrigin);

}  // namespace content
