// DonutChainFigures: the people of the donut chain on the procedural humanoid rig — a dressed
// figure (shirt, trousers, an apron or a cap), the workers who carry yellow oil (driven by the
// humanoid animator through HumanAnimation), the machine's worker and the flavour workers of a
// donut factory (whose "ajituke" motion brushes glaze on), and the customers of the yard.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace engine {
class AnimatorController;
class Material;
class Mesh;
}  // namespace engine
class HumanAnimation;

namespace content {

// How a figure is dressed.
struct FigureOutfit {
  engine::Vec4 shirt{1.0f};     // torso and upper arms
  engine::Vec4 trousers{0.2f};  // legs
  engine::Vec4 hat{1.0f};       // the cap or the chef's hat
  bool apron = false;           // a white apron over the shirt
  bool chefHat = false;         // a tall white hat instead of a cap
  bool cap = false;             // a cap in the hat colour
};

// The meshes and materials all figures of one builder share (made once, kept by the templates
// that instantiate figures later).
struct FigureMeshes {
  FigureMeshes();
  std::shared_ptr<engine::Mesh> hips, torso, apron, head, upperArm, lowerArm, hand, upperLeg,
      lowerLeg, foot, cap, brim, chefHat, chefPuff;      // the body parts and hats
  std::shared_ptr<engine::Material> skin, shoes, white;  // colours every figure wears
};

// A figure facing +z with its feet at the origin, scale times the rig's 1.8 height. The root
// carries the HumanoidRig.
engine::GameObject& BuildFigure(engine::GameObject& parent, std::string name,
                                const FigureOutfit& outfit, float scale,
                                const FigureMeshes& meshes);
// A worker's model: a figure with the humanoid animator and its HumanAnimation.
HumanAnimation& BuildWorkerModel(engine::GameObject& parent, std::string name,
                                 const FigureOutfit& outfit, float scale,
                                 const FigureMeshes& meshes);
// The flavour workers' controller: state "ajituke", one brush stroke over its normalised time
// (driven by the factory with the animator's speed at 0).
std::shared_ptr<engine::AnimatorController> FlavorWorkerController();
// A customer template's model: a figure with the customer animator; the root also gets the
// DirectSalesCustomer wired to it.
void BuildCustomer(engine::GameObject& root, const FigureOutfit& outfit, float scale,
                   const FigureMeshes& meshes);

}  // namespace content
