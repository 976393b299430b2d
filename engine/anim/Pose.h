// Pose: what a state of an animation controller does to its bones at one moment: for each bone id
// a local rotation and a local offset relative to the bone's rest pose. Bones a pose leaves alone
// stay at rest. Poses blend bone by bone, so cross-fades and overlays are smooth.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Pose {
 public:
  // One bone's part of the pose, relative to its rest pose.
  struct BonePose {
    Quat rotation{1, 0, 0, 0};  // applied after the rest rotation
    Vec3 offset{0.0f};          // added to the rest position
  };

  explicit Pose(int boneCount = 0)
      : bones_(static_cast<size_t>(boneCount)), turned_(static_cast<size_t>(boneCount)) {}

  int boneCount() const { return static_cast<int>(bones_.size()); }
  // Ids outside 0 .. boneCount-1 are ignored (a pose written for a bigger rig).
  void SetRotation(int bone, const Quat& rotation);
  // Euler angles in degrees, applied z, x, then y.
  void SetRotation(int bone, float x, float y, float z);
  void SetOffset(int bone, const Vec3& offset);
  const BonePose& Get(int bone) const { return bones_.at(static_cast<size_t>(bone)); }
  // Back to rest for every bone.
  void Reset();

  // Moves every bone towards other by weight (0 keeps this, 1 takes other).
  void BlendTowards(const Pose& other, float weight);
  // As BlendTowards, for the listed bones only.
  void BlendTowards(const Pose& other, float weight, const std::vector<int>& bones);

 private:
  // The last Euler angles a bone was given and the rotation they made: poses give many bones
  // the same angles frame after frame, and the conversion is the costly part.
  struct Turned {
    Vec3 angles{0.0f};          // degrees, as given
    Quat rotation{1, 0, 0, 0};  // math::Euler(angles)
    bool known = false;         // angles and rotation were set
  };

  std::vector<BonePose> bones_;  // indexed by bone id
  std::vector<Turned> turned_;   // indexed by bone id; kept by Reset
};

}  // namespace engine
