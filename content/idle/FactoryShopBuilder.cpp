/*
 * Builds the factory shop: a kiosk, four clerk figures in different dress, and the pad where the
 * player pays. BuildFactoryShop lays out the kiosk from the tuning, then calls BuildClerk once per
 * look and stores the figures in the FactoryShopModel. The clerks share one animator controller,
 * but each has its own rig and animator. Pointers to the shop, model and pad go back to the
 * caller.
 */
#include "content/idle/FactoryShopBuilder.h"

#include <memory>

#include "content/common/Palette.h"
#include "content/common/SeeThroughCover.h"
#include "content/common/ShapeKit.h"
#include "content/common/ContributionAreaBuilder.h"
#include "engine/anim/Animator.h"
#include "animation/HumanoidController.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "shop/FactoryShop.h"
#include "shop/FactoryShopModel.h"

namespace content {

namespace {

using engine::HumanBone;
using engine::Vec3;
using engine::Vec4;
namespace Shapes = engine::Shapes;

// How one family's clerk is dressed.
struct ClerkLook {
  Vec4 shirt;       // torso and upper arms
  Vec4 apron;       // the shop apron over the torso
  Vec4 hat;         // the cap
  float headScale;  // the cartoon family has big heads
};

// A standing clerk on the humanoid rig, breathing in the idle state.
engine::GameObject& BuildClerk(engine::GameObject& parent, const char* name, const ClerkLook& look,
                               const std::shared_ptr<engine::AnimatorController>& controller,
                               const FactoryShopTuning& t) {
  // The half turn makes the clerk face -z, towards the counter, since the figure's front is
  // modelled on +z.
  engine::GameObject& clerk = AddAnchor(parent, name, t.clerk, Vec3(0, 180, 0));
  clerk.transform().SetLocalScale(Vec3(t.clerkScale));
  const engine::HumanoidRig& rig = engine::HumanoidRig::Build(clerk);
  // Looks up the object of a bone so that meshes can be parented to it and move with the
  // animation. The rig has to be built first, and the bone must exist in it because the result is
  // dereferenced directly.
  auto bone = [&rig](HumanBone b) -> engine::GameObject& {
    return rig.GetBoneTransform(b)->gameObject();
  };
  // These materials are made once and shared by the left and right limbs.
  auto shirt = Lit(look.shirt);
  auto skin = Lit(palette::Skin);
  auto trousers = Lit(palette::Trousers);
  AddPart(bone(HumanBone::Hips), "HipsMesh", Shapes::RoundedBox(Vec3(0.3f, 0.18f, 0.2f), 0.07f),
          palette::Trousers, {Vec3(0, 0.03f, 0)});
  AddPart(bone(HumanBone::Chest), "Torso", Shapes::RoundedBox(Vec3(0.38f, 0.5f, 0.24f), 0.1f),
          look.shirt, {Vec3(0)});
  // The torso's front face is at 0.12, so the 0.04 thick apron spans 0.10 to 0.14 and stands 0.02
  // proud of the shirt.
  AddPart(bone(HumanBone::Chest), "Apron", Shapes::RoundedBox(Vec3(0.32f, 0.46f, 0.04f), 0.02f),
          look.apron, {Vec3(0, -0.04f, 0.12f)});
  AddPart(bone(HumanBone::Head), "HeadMesh", Shapes::Sphere(0.16f, 20, 14), palette::Skin,
          {Vec3(0, 0.12f, 0), Vec3(0), Vec3(look.headScale)});
  // Offsets and sizes follow the head scale so that the cap still fits a big head. At 1.3 the
  // head's top is 0.12 + 0.16 * 1.3 = 0.328 and the cap's is 0.198 + 0.1326 = 0.3306, just above
  // it.
  AddPart(bone(HumanBone::Head), "Cap", Shapes::Sphere(0.17f, 18, 10), look.hat,
          {Vec3(0, 0.12f + 0.06f * look.headScale, -0.01f), Vec3(0),
           Vec3(look.headScale, 0.6f * look.headScale, look.headScale)});
  // The peak moves out to the head's front surface, 0.16 times the scale, but its own size stays
  // the same.
  AddPart(bone(HumanBone::Head), "Peak", Shapes::Box(Vec3(0.2f, 0.03f, 0.14f)), look.hat,
          {Vec3(0, 0.12f + 0.05f * look.headScale, 0.16f * look.headScale)});
  // Both sides use the same sizes and offsets, as each mesh is shifted only down along its bone.
  for (bool left : {true, false}) {
    const auto arm = left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
    const auto fore = left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
    const auto hand = left ? HumanBone::LeftHand : HumanBone::RightHand;
    const auto thigh = left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
    const auto shin = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
    AddPart(bone(arm), "UpperArmMesh", Share(Shapes::Capsule(0.065f, 0.3f, 12, 4)), shirt,
            {Vec3(0, -0.135f, 0)});
    AddPart(bone(fore), "LowerArmMesh", Share(Shapes::Capsule(0.055f, 0.28f, 12, 4)), skin,
            {Vec3(0, -0.12f, 0)});
    AddPart(bone(hand), "HandMesh", Share(Shapes::Sphere(0.07f, 12, 8)), skin,
            {Vec3(0, -0.04f, 0)});
    AddPart(bone(thigh), "UpperLegMesh", Share(Shapes::Capsule(0.085f, 0.46f, 12, 4)), trousers,
            {Vec3(0, -0.21f, 0)});
    AddPart(bone(shin), "LowerLegMesh", Share(Shapes::Capsule(0.07f, 0.44f, 12, 4)), trousers,
            {Vec3(0, -0.21f, 0)});
  }
  clerk.AddComponent<engine::Animator>(controller);
  return clerk;
}

}  // namespace

FactoryShopParts BuildFactoryShop(engine::GameObject& parent, const Vec3& position,
                                  const FactoryShopTuning& t) {
  engine::GameObject& root = AddAnchor(parent, "FactoryShop", position);
  auto& shop = root.AddComponent<FactoryShop>();

  // The kiosk: counter in front, a back wall, two side posts and a flat roof.
  const Vec3 counter = t.counterSize;
  // Boxes are placed by their centres, so half the height puts the counter's foot on the ground.
  AddPart(root, "Counter", Shapes::RoundedBox(counter, 0.1f), palette::Teal,
          {Vec3(0, counter.y * 0.5f, 0)});
  AddPart(root, "CounterTop", Shapes::Box(Vec3(counter.x + 0.2f, 0.1f, counter.z + 0.2f)),
          palette::White, {Vec3(0, counter.y + 0.05f, 0)});
  AddPart(root, "BackWall", Shapes::Box(Vec3(counter.x, t.roofHeight, 0.2f)), palette::Concrete,
          {Vec3(0, t.roofHeight * 0.5f, t.depth)});
  // The posts' front faces, at depth - roofDepth + 0.3, line up with the roof's front edge.
  for (float side : {-1.0f, 1.0f})
    AddPart(root, "Post", Shapes::Box(Vec3(0.2f, t.roofHeight, 0.2f)), palette::White,
            {Vec3(side * counter.x * 0.5f, t.roofHeight * 0.5f, t.depth - t.roofDepth + 0.4f)});
  // The roof covers only the back of the kiosk, so the camera sees the clerk under it.
  // It fades while the character stands under it.
  engine::GameObject& roof =
      AddPart(root, "Roof", Shapes::RoundedBox(Vec3(counter.x + 0.8f, 0.3f, t.roofDepth), 0.1f),
              palette::Teal, {Vec3(0, t.roofHeight + 0.15f, t.depth - t.roofDepth * 0.5f + 0.3f)});
  // Only the roof is listed, so the walls and posts do not fade with it.
  root.AddComponent<SeeThroughCover>().parts.emplace_back(
      roof.GetComponent<engine::MeshRenderer>());
  // One box closes off the whole kiosk, from 0.5 in front of the root to 0.5 behind the back
  // wall's centre.
  AddBlocker(root, "Blocker", Vec3(0, 1.5f, t.depth * 0.5f), Vec3(counter.x, 3.0f, t.depth + 1.0f));

  engine::GameObject& clerks = AddAnchor(root, "Clerks", Vec3(0.0f));
  auto& model = clerks.AddComponent<FactoryShopModel>();
  const auto controller = HumanoidController::Build();
  // The four clerks are built on the same spot, t.clerk, as alternative looks, and this builder
  // does not choose among them.
  model.clerkModel = &BuildClerk(
      clerks, "Clerk", {palette::Shirt, palette::White, palette::RedOil, 1.0f}, controller, t);
  model.clerkModelVariant1 =
      &BuildClerk(clerks, "ClerkJob", {palette::SteelLight, palette::Royal, palette::Gold, 1.0f},
                  controller, t);
  model.clerkModelVariant2 =
      &BuildClerk(clerks, "ClerkFarm",
                  {palette::ShirtGrade2, palette::Waste, palette::YellowOil, 1.0f}, controller, t);
  // This is the one look with an enlarged head.
  model.clerkModelVariant3 =
      &BuildClerk(clerks, "ClerkCartoon",
                  {palette::ShirtGrade3, palette::White, palette::Flame, 1.3f}, controller, t);

  // The null argument means that this pad gets no price balloon, unlike those of the machines.
  ContributionArea& area =
      BuildContributionArea(root, "ContributionArea", t.areaOffset, shop, nullptr);
  // The values are matched by position, so their order must agree with that of FactoryShopParts.
  return {&shop, &model, &area};
}

}  // namespace content
