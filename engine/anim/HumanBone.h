// HumanBone: the bones of the procedural humanoid rig, used to look bones up (items are held in
// the hands) and as bone ids in poses.
#pragma once

namespace engine {

enum class HumanBone {
  Hips = 0,
  Spine,
  Chest,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  LastBone  // the number of bones; not a bone
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::LastBone);

// A bone's id in a pose.
constexpr int BoneId(HumanBone bone) {
  return static_cast<int>(bone);
}

}  // namespace engine
