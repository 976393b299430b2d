// HumanoidRig: the humanoid skeleton of a character: one transform per HumanBone, looked up with
// GetBoneTransform (items are held at the hands). Build makes the procedural rig (hips, spine,
// chest, head, upper and lower arms with hands, upper and lower legs with feet) as bone objects
// under a root, standing on the root's origin and facing +z, every bone at identity rotation so
// poses read as plain joint angles. Meshes for the body parts can be attached to the bones later;
// the rig works without them.
#pragma once

#include <array>

#include "engine/anim/HumanBone.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Bone lengths of the procedural rig, in metres.
struct HumanoidDimensions {
  float upperLeg = 0.42f;        // hip joint to knee
  float lowerLeg = 0.42f;        // knee to ankle
  float ankleHeight = 0.07f;     // ankle above the ground
  float hipWidth = 0.1f;         // hips' centre to each hip joint
  float spine = 0.12f;           // hips to spine joint
  float chest = 0.22f;           // spine joint to chest joint
  float neck = 0.3f;             // chest joint to the head's base
  float shoulderHeight = 0.24f;  // chest joint to the shoulders
  float shoulderWidth = 0.2f;    // chest's centre to each shoulder
  float upperArm = 0.27f;        // shoulder to elbow
  float lowerArm = 0.24f;        // elbow to wrist
};

class HumanoidRig : public Component {
 public:
  // Builds the bone objects under root and adds the rig to root.
  static HumanoidRig& Build(GameObject& root, const HumanoidDimensions& dimensions = {});

  // The bone's transform, or nullptr when the rig lacks it (or it was destroyed).
  Transform* GetBoneTransform(HumanBone bone) const;
  // Uses an authored transform as a bone.
  void SetBone(HumanBone bone, Transform& transform);
  const HumanoidDimensions& dimensions() const { return dimensions_; }

 private:
  std::array<Ref<Transform>, kHumanBoneCount> bones_;  // by HumanBone
  HumanoidDimensions dimensions_;                      // as built
};

}  // namespace engine
