/*
 * Creates the bone objects of a humanoid from a set of lengths and keeps a reference to each one's
 * transform, indexed by bone id. Build works outwards from the hips, because each bone is placed
 * relative to a parent that has to exist first, and it registers every bone through SetBone.
 * Lookup and registration check the same id range but answer a bad id differently:
 * GetBoneTransform returns nullptr, SetBone throws.
 */
#include "engine/anim/HumanoidRig.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

Transform& MakeBone(GameObject& root, HumanoidRig& rig, HumanBone bone, std::string name,
                    Transform& parent, const Vec3& localPosition) {
  GameObject& go = root.scene().CreateGameObject(std::move(name), &parent);
  go.transform().SetLocalPosition(localPosition);
  rig.SetBone(bone, go.transform());
  return go.transform();
}

}  // namespace

HumanoidRig& HumanoidRig::Build(GameObject& root, const HumanoidDimensions& d) {
  HumanoidRig& rig = root.AddComponent<HumanoidRig>();
  rig.dimensions_ = d;
  using B = HumanBone;
  // The hips' height is the sum of the leg lengths, so the feet end up just above the root's
  // origin. With the defaults the hips sit at 0.42 + 0.42 + 0.07 = 0.91 and each foot at 0.91 -
  // 0.42 - 0.42 = 0.07, the ankle height.
  Transform& hips = MakeBone(root, rig, B::Hips, "Hips", root.transform(),
                             {0, d.upperLeg + d.lowerLeg + d.ankleHeight, 0});
  Transform& spine = MakeBone(root, rig, B::Spine, "Spine", hips, {0, d.spine, 0});
  Transform& chest = MakeBone(root, rig, B::Chest, "Chest", spine, {0, d.chest, 0});
  MakeBone(root, rig, B::Head, "Head", chest, {0, d.neck, 0});
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    const float x = left ? -1.0f : 1.0f;  // +x is the character's right
    const std::string prefix = left ? "Left" : "Right";
    Transform& upperArm =
        MakeBone(root, rig, left ? B::LeftUpperArm : B::RightUpperArm, prefix + "UpperArm", chest,
                 {x * d.shoulderWidth, d.shoulderHeight, 0});
    // Limb offsets are negative because the arms hang down from their joints: with the defaults
    // the shoulder is at 0.91 + 0.12 + 0.22 + 0.24 = 1.49 and the elbow at 1.22.
    Transform& lowerArm = MakeBone(root, rig, left ? B::LeftLowerArm : B::RightLowerArm,
                                   prefix + "LowerArm", upperArm, {0, -d.upperArm, 0});
    MakeBone(root, rig, left ? B::LeftHand : B::RightHand, prefix + "Hand", lowerArm,
             {0, -d.lowerArm, 0});
    Transform& upperLeg = MakeBone(root, rig, left ? B::LeftUpperLeg : B::RightUpperLeg,
                                   prefix + "UpperLeg", hips, {x * d.hipWidth, 0, 0});
    Transform& lowerLeg = MakeBone(root, rig, left ? B::LeftLowerLeg : B::RightLowerLeg,
                                   prefix + "LowerLeg", upperLeg, {0, -d.upperLeg, 0});
    MakeBone(root, rig, left ? B::LeftFoot : B::RightFoot, prefix + "Foot", lowerLeg,
             {0, -d.lowerLeg, 0});
  }
  return rig;
}

Transform* HumanoidRig::GetBoneTransform(HumanBone bone) const {
  const int i = BoneId(bone);
  if (i < 0 || i >= kHumanBoneCount) return nullptr;
  return bones_[static_cast<size_t>(i)].Get();
}

void HumanoidRig::SetBone(HumanBone bone, Transform& transform) {
  const int i = BoneId(bone);
  if (i < 0 || i >= kHumanBoneCount) throw ArgumentOutOfRangeException("bone");
  bones_[static_cast<size_t>(i)] = Ref<Transform>(transform);
}

}  // namespace engine
