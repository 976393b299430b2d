/*
 * Dresses the procedural humanoid rig with simple meshes and gives the figures their animation.
 * BuildFigure hangs the body parts on the rig's bones, so a pose applied to the bones moves them;
 * BuildWorkerModel and BuildCustomer call it and add an animator and the component that goes with
 * it. FigureMeshes holds what figures can share, while shirt, trouser and cap materials are made
 * per figure. The animator controllers are function statics, built on first use and shared from
 * then on.
 */
#include "content/donuts/DonutChainFigures.h"

#include <cmath>

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "animation/CustomerController.h"
#include "animation/HumanoidController.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/render/Shapes.h"
#include "player/HumanAnimation.h"
#include "sales/DirectSalesCustomer.h"

namespace content {

namespace {

using engine::HumanBone;
using engine::Vec3;
namespace Shapes = engine::Shapes;

}  // namespace

// Sizes are for an unscaled figure; BuildFigure applies the scale at the figure's root, so one set
// serves figures of different heights.
FigureMeshes::FigureMeshes()
    : hips(Share(Shapes::RoundedBox(Vec3(0.3f, 0.18f, 0.2f), 0.07f))),
      torso(Share(Shapes::RoundedBox(Vec3(0.36f, 0.48f, 0.22f), 0.1f))),
      apron(Share(Shapes::RoundedBox(Vec3(0.3f, 0.5f, 0.03f), 0.01f))),
      head(Share(Shapes::Sphere(0.16f, 18, 12))),
      upperArm(Share(Shapes::Capsule(0.06f, 0.3f, 10, 4))),
      lowerArm(Share(Shapes::Capsule(0.05f, 0.28f, 10, 4))),
      hand(Share(Shapes::Sphere(0.065f, 10, 6))),
      upperLeg(Share(Shapes::Capsule(0.08f, 0.46f, 10, 4))),
      lowerLeg(Share(Shapes::Capsule(0.065f, 0.44f, 10, 4))),
      foot(Share(Shapes::RoundedBox(Vec3(0.12f, 0.08f, 0.24f), 0.03f))),
      cap(Share(Shapes::Sphere(0.17f, 14, 8))),
      brim(Share(Shapes::Box(Vec3(0.2f, 0.025f, 0.16f)))),
      chefHat(Share(Shapes::Cylinder(0.15f, 0.22f, 14))),
      chefPuff(Share(Shapes::Sphere(0.17f, 14, 8))),
      skin(Lit(palette::Skin)),
      shoes(Lit(palette::Shoes)),
      white(Lit(palette::White)) {}

// The caller's parent is left unscaled, as the scale goes on the new root, which is returned.
engine::GameObject& BuildFigure(engine::GameObject& parent, std::string name,
                                const FigureOutfit& outfit, float scale, const FigureMeshes& m) {
  engine::GameObject& root = AddAnchor(parent, std::move(name), Vec3(0.0f));
  // The scale covers rig and meshes alike: 2.0 turns the 1.8 tall rig into a 3.6 tall figure.
  root.transform().SetLocalScale(Vec3(scale));
  const engine::HumanoidRig& rig = engine::HumanoidRig::Build(root);
  // The bone's transform is used without a null check, so the rig must provide each bone named
  // below.
  auto bone = [&rig](HumanBone b) -> engine::GameObject& {
    return rig.GetBoneTransform(b)->gameObject();
  };
  auto shirt = Lit(outfit.shirt);
  auto trousers = Lit(outfit.trousers);
  AddPart(bone(HumanBone::Hips), "HipsMesh", m.hips, trousers, {Vec3(0, 0.03f, 0)});
  AddPart(bone(HumanBone::Chest), "Torso", m.torso, shirt, {Vec3(0)});
  if (outfit.apron)
    AddPart(bone(HumanBone::Chest), "Apron", m.apron, m.white, {Vec3(0, -0.08f, 0.12f)}, false);
  AddPart(bone(HumanBone::Head), "HeadMesh", m.head, m.skin, {Vec3(0, 0.12f, 0)});
  // The chef's hat wins when both hat flags are set. It uses the shared white, so the outfit's hat
  // colour affects the cap alone.
  if (outfit.chefHat) {
    AddPart(bone(HumanBone::Head), "ChefHat", m.chefHat, m.white, {Vec3(0, 0.3f, 0)}, false);
    // The third vector flattens the sphere to a half height of 0.119. Its underside at about 0.32
    // sinks into the hat, which ends at 0.41, so no gap shows.
    AddPart(bone(HumanBone::Head), "ChefPuff", m.chefPuff, m.white,
            {Vec3(0, 0.44f, 0), Vec3(0), Vec3(1.0f, 0.7f, 1.0f)}, false);
  } else if (outfit.cap) {
    auto hat = Lit(outfit.hat);
    AddPart(bone(HumanBone::Head), "Cap", m.cap, hat,
            {Vec3(0, 0.17f, -0.01f), Vec3(0), Vec3(1, 0.6f, 1)}, false);
    AddPart(bone(HumanBone::Head), "Brim", m.brim, hat, {Vec3(0, 0.18f, 0.15f)}, false);
  }
  // Limb meshes are centred below their bone's pivot, so they swing from the joint when the bone
  // turns. Upper arms take the shirt's material and lower arms the skin's, which makes short
  // sleeves.
  for (bool left : {true, false}) {
    AddPart(bone(left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm), "UpperArmMesh",
            m.upperArm, shirt, {Vec3(0, -0.135f, 0)});
    AddPart(bone(left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm), "LowerArmMesh",
            m.lowerArm, m.skin, {Vec3(0, -0.12f, 0)});
    AddPart(bone(left ? HumanBone::LeftHand : HumanBone::RightHand), "HandMesh", m.hand, m.skin,
            {Vec3(0, -0.04f, 0)});
    AddPart(bone(left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg), "UpperLegMesh",
            m.upperLeg, trousers, {Vec3(0, -0.21f, 0)});
    AddPart(bone(left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg), "LowerLegMesh",
            m.lowerLeg, trousers, {Vec3(0, -0.21f, 0)});
    AddPart(bone(left ? HumanBone::LeftFoot : HumanBone::RightFoot), "FootMesh", m.foot, m.shoes,
            {Vec3(0, -0.03f, 0.05f)});
  }
  return root;
}

HumanAnimation& BuildWorkerModel(engine::GameObject& parent, std::string name,
                                 const FigureOutfit& outfit, float scale,
                                 const FigureMeshes& meshes) {
  // All workers share this controller, so a change to it would reach every one of them.
  static const auto controller = HumanoidController::Build();
  engine::GameObject& model = BuildFigure(parent, std::move(name), outfit, scale, meshes);
  // The animator has to exist before HumanAnimation can be pointed at it; both sit on the model,
  // not on the parent.
  auto& animator = model.AddComponent<engine::Animator>(controller);
  auto& human = model.AddComponent<HumanAnimation>();
  human.controller = &animator;
  return human;
}

// Each call returns the same controller, built by the lambda on the first call.
std::shared_ptr<engine::AnimatorController> FlavorWorkerController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Flavour worker");
    c->SetBoneCount(engine::kHumanBoneCount);
    // One stroke: the right arm lifts the brush over the belt and sweeps it across; the body
    // leans into it.
    c->AddState("ajituke", 1.0f, false, [](const engine::Animator&, float t, engine::Pose& p) {
      // s rises from 0 to 1 and falls back, while sweep swings to one side and then the other. At
      // t 0.25 the upper arm is at about -57 and -20 degrees, at 0.5 at -80 and 0. Both are zero
      // at t 0 and 1, so the stroke ends in the pose it began with.
      const float s = std::sin(t * engine::math::kPi);
      const float sweep = std::sin(t * engine::math::kPi * 2.0f);
      p.SetRotation(engine::BoneId(HumanBone::RightUpperArm), -80.0f * s, 0.0f, -20.0f * sweep);
      p.SetRotation(engine::BoneId(HumanBone::RightLowerArm), -30.0f * s, 0.0f, 0.0f);
      // The 10 degrees here don't depend on t, so the left arm is held slightly turned even at the
      // ends of the stroke.
      p.SetRotation(engine::BoneId(HumanBone::LeftUpperArm), -35.0f * s, 0.0f, 10.0f);
      p.SetRotation(engine::BoneId(HumanBone::Spine), 12.0f * s, 8.0f * sweep, 0.0f);
    });
    return c;
  }();
  return controller;
}

// Fills a prefab's root. The scale goes on the Model child, so the root keeps its own.
void BuildCustomer(engine::GameObject& root, const FigureOutfit& outfit, float scale,
                   const FigureMeshes& meshes) {
  static const auto controller = CustomerController::Build();
  engine::GameObject& model = BuildFigure(root, "Model", outfit, scale, meshes);
  auto& animator = model.AddComponent<engine::Animator>(controller);
  // The customer component sits on the root and the animator on the child, so this pointer is what
  // links them.
  root.AddComponent<DirectSalesCustomer>().animator = &animator;
}

}  // namespace content
