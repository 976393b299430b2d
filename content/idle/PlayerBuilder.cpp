/*
 * Builds the character as a physics root that moves, with three complete models beneath it, one
 * per grade. Each model is a humanoid rig whose bones carry simple meshes, an animator and a worn
 * jetpack. Meshes, most materials and the animation controller are made once per character and
 * passed to all three models, while each model keeps its own rig and animator. A single model can
 * also be built alone, without the body, collider or movement.
 */
#include "content/idle/PlayerBuilder.h"

#include <array>
#include <memory>

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/idle/JetpackBuilder.h"
#include "content/idle/SeeThroughStack.h"
#include "engine/anim/Animator.h"
#include "animation/HumanoidController.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shapes.h"
#include "player/HumanAnimation.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/Jetpack.h"

namespace content {

namespace {

using engine::HumanBone;
using engine::Vec3;
using engine::Vec4;

// One grade's outfit.
struct Outfit {
  Vec4 shirt;      // torso and upper arms
  bool helmet;     // a hard hat from the second grade on
  bool shoulders;  // shoulder pads on the third grade
};

// Meshes shared by the three models of one character.
struct BodyMeshes {
  // The initialisers below do the building, so each new BodyMeshes is a complete fresh set. Create
  // one per character and pass it by reference; making one per model would duplicate every mesh.
  std::shared_ptr<engine::Mesh> hips =
      Share(engine::Shapes::RoundedBox(Vec3(0.3f, 0.18f, 0.2f), 0.07f));
  std::shared_ptr<engine::Mesh> torso =
      Share(engine::Shapes::RoundedBox(Vec3(0.38f, 0.5f, 0.24f), 0.1f));
  std::shared_ptr<engine::Mesh> head = Share(engine::Shapes::Sphere(0.16f, 20, 14));
  std::shared_ptr<engine::Mesh> upperArm = Share(engine::Shapes::Capsule(0.065f, 0.3f, 12, 4));
  std::shared_ptr<engine::Mesh> lowerArm = Share(engine::Shapes::Capsule(0.055f, 0.28f, 12, 4));
  std::shared_ptr<engine::Mesh> hand = Share(engine::Shapes::Sphere(0.07f, 12, 8));
  std::shared_ptr<engine::Mesh> upperLeg = Share(engine::Shapes::Capsule(0.085f, 0.46f, 12, 4));
  std::shared_ptr<engine::Mesh> lowerLeg = Share(engine::Shapes::Capsule(0.07f, 0.44f, 12, 4));
  std::shared_ptr<engine::Mesh> foot =
      Share(engine::Shapes::RoundedBox(Vec3(0.13f, 0.08f, 0.25f), 0.035f));
  std::shared_ptr<engine::Mesh> helmet = Share(engine::Shapes::Sphere(0.18f, 18, 10));
  std::shared_ptr<engine::Mesh> brim = Share(engine::Shapes::Cylinder(0.21f, 0.03f, 18));
  std::shared_ptr<engine::Mesh> pad = Share(engine::Shapes::Sphere(0.09f, 12, 8));
  std::shared_ptr<engine::Material> skin = Lit(palette::Skin);
  std::shared_ptr<engine::Material> trousers = Lit(palette::Trousers);
  std::shared_ptr<engine::Material> shoes = Lit(palette::Shoes);
  std::shared_ptr<engine::Material> gold = Lit(palette::Gold);
};

// Hangs each mesh on the bone that moves it, so the animated rig carries the whole body without
// skinning. Only the shirt material is made here, because it is the one that differs between
// grades.
void Dress(const engine::HumanoidRig& rig, const BodyMeshes& m, const Outfit& outfit) {
  // The result is dereferenced at once, so the rig must have every bone asked for below.
  auto bone = [&rig](HumanBone b) -> engine::GameObject& {
    return rig.GetBoneTransform(b)->gameObject();
  };
  auto shirt = Lit(outfit.shirt);
  AddPart(bone(HumanBone::Hips), "HipsMesh", m.hips, m.trousers, {Vec3(0, 0.03f, 0)});
  AddPart(bone(HumanBone::Chest), "Torso", m.torso, shirt, {Vec3(0, 0.0f, 0)});
  AddPart(bone(HumanBone::Head), "HeadMesh", m.head, m.skin, {Vec3(0, 0.12f, 0)});
  if (outfit.helmet) {
    // The helmet is wider than the head (0.18 against 0.16) but flattened to 0.7 of its height:
    // its top is at 0.17 + 0.126 = 0.296, just over the head's 0.28.
    AddPart(bone(HumanBone::Head), "Helmet", m.helmet, m.gold,
            {Vec3(0, 0.17f, -0.01f), Vec3(0), Vec3(1, 0.7f, 1)});
    // The brim is shifted forward: it reaches z 0.24 in front, well past the helmet's 0.17, but at
    // the back it ends at -0.18, inside the helmet's -0.19.
    AddPart(bone(HumanBone::Head), "Brim", m.brim, m.gold, {Vec3(0, 0.17f, 0.03f)});
  }
  // Limb offsets have no x part, so the same numbers serve both sides; only the bones differ.
  for (bool left : {true, false}) {
    const auto arm = left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
    const auto fore = left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
    const auto hand = left ? HumanBone::LeftHand : HumanBone::RightHand;
    const auto thigh = left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
    const auto shin = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
    const auto foot = left ? HumanBone::LeftFoot : HumanBone::RightFoot;
    // A limb bone sits at its joint, so the mesh is moved down by roughly half its length to hang
    // from the shoulder, elbow, hip or knee.
    AddPart(bone(arm), "UpperArmMesh", m.upperArm, shirt, {Vec3(0, -0.135f, 0)});
    AddPart(bone(fore), "LowerArmMesh", m.lowerArm, m.skin, {Vec3(0, -0.12f, 0)});
    AddPart(bone(hand), "HandMesh", m.hand, m.skin, {Vec3(0, -0.04f, 0)});
    AddPart(bone(thigh), "UpperLegMesh", m.upperLeg, m.trousers, {Vec3(0, -0.21f, 0)});
    AddPart(bone(shin), "LowerLegMesh", m.lowerLeg, m.trousers, {Vec3(0, -0.21f, 0)});
    // The 0.25 long shoe is moved 0.05 forward, so it reaches 0.175 ahead of the ankle and 0.075
    // behind it.
    AddPart(bone(foot), "FootMesh", m.foot, m.shoes, {Vec3(0, -0.03f, 0.05f)});
    // The pad is centred on the upper arm's joint, so it stays on the shoulder while the arm
    // swings.
    if (outfit.shoulders) AddPart(bone(arm), "ShoulderPad", m.pad, m.gold, {Vec3(0, 0.0f, 0)});
  }
}

// The grade counts from 0 here and must be 0, 1 or 2, since it indexes the outfit table directly.
// Object names count from 1, so grade 0 makes "ModelGrade1".
HumanAnimation& BuildModel(engine::GameObject& root, int grade, const BodyMeshes& meshes,
                           const std::shared_ptr<engine::AnimatorController>& controller,
                           const PlayerTuning& tuning) {
  const std::array<Outfit, 3> outfits = {{{palette::Shirt, false, false},
                                          {palette::ShirtGrade2, true, false},
                                          {palette::ShirtGrade3, true, true}}};
  engine::GameObject& model = AddAnchor(root, "ModelGrade" + std::to_string(grade + 1), Vec3(0.0f));
  // The scale is set on the model's own node, so it covers the rig, the clothes and the worn
  // jetpack but leaves the root's collider and backpack offsets in unscaled units.
  model.transform().SetLocalScale(Vec3(tuning.modelScale));
  const engine::HumanoidRig& rig = engine::HumanoidRig::Build(model);
  Dress(rig, meshes, outfits[static_cast<size_t>(grade)]);
  // The controller is shared, but each model needs its own animator to drive its own bones.
  auto& animator = model.AddComponent<engine::Animator>(controller);
  auto& human = model.AddComponent<HumanAnimation>();
  human.controller = &animator;
  // The worn jetpack sits on the upper back, below the shoulders.
  human.jetpack = &BuildJetpack(rig.GetBoneTransform(HumanBone::Chest)->gameObject(), "Jetpack",
                                {Vec3(0, -0.2f, -0.16f)});
  return human;
}

}  // namespace

// Builds one model on its own with a fresh set of meshes and a fresh controller; the grade counts
// from 0 as in BuildModel. For all three grades of one character use BuildPlayer, which shares
// them.
HumanAnimation& BuildPlayerModel(engine::GameObject& parent, int grade,
                                 const PlayerTuning& tuning) {
  return BuildModel(parent, grade, BodyMeshes{}, HumanoidController::Build(), tuning);
}

PlayerParts BuildPlayer(engine::GameObject& parent, const Vec3& position,
                        const PlayerTuning& tuning) {
  engine::GameObject& root = AddAnchor(parent, "Player", position);
  root.SetTag(Player::Tag);
  // Without gravity and with y and rotation frozen, physics can move the character only in x and
  // z. It keeps the height given in position, and collisions cannot tip or spin it.
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation |
                      engine::RigidbodyConstraints::FreezePositionY);
  // Raising the centre by half the height puts the capsule's foot at the root's origin, on the
  // ground.
  root.AddComponent<engine::CapsuleCollider>(Vec3(0, tuning.colliderHeight * 0.5f, 0),
                                             tuning.colliderRadius, tuning.colliderHeight, 1);
  auto& move = root.AddComponent<PlayerMove>();
  move.maxSwipeDistance = tuning.maxSwipeDistance;
  move.shiftOriginDistance = tuning.shiftOriginDistance;
  auto& player = root.AddComponent<Player>();
  player.playerMove = &move;

  // This one set has to serve all three calls below, which is what makes the models share their
  // meshes.
  const BodyMeshes meshes;
  const auto controller = HumanoidController::Build();
  // Grades 0, 1 and 2 fill modelNormal1, 2 and 3. All three are built up front, and nothing here
  // hides any of them.
  player.modelNormal1 = &BuildModel(root, 0, meshes, controller, tuning);
  player.modelNormal2 = &BuildModel(root, 1, meshes, controller, tuning);
  player.modelNormal3 = &BuildModel(root, 2, meshes, controller, tuning);
  // The container hangs from the root rather than a bone, so the animation does not shake the
  // carried stack. It starts at the grade 1 position, the same value stored just below for that
  // grade.
  player.backpackContainer = &AddAnchor(root, "BackpackContainer", tuning.backpackGrade1);
  player.backpackContainerLocalPositionGrade1 = tuning.backpackGrade1;
  player.backpackContainerLocalPositionGrade2 = tuning.backpackGrade2;
  player.backpackContainerLocalPositionGrade3 = tuning.backpackGrade3;
  player.backpackLockedRotationAnchor =
      &AddAnchor(root, "BackpackLockedRotationAnchor", Vec3(0.0f)).transform();
  // The stack turns see-through while it hides the character.
  root.AddComponent<SeeThroughStack>().container = &player.backpackContainer->transform();
  // The values fill PlayerParts by position, so their order must match the order of its fields.
  return {&root, &player, &move};
}

}  // namespace content
