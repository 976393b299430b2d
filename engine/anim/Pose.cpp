/*
 * Keeps a rotation and an offset per bone and mixes one pose into another, bone by bone. Setters
 * and blends skip ids outside the pose, so poses of different sizes can be combined.
 */
#include "engine/anim/Pose.h"

#include <cstring>

namespace engine {

namespace {

// Normalising after the slerp stops rounding errors from building up over repeated blends.
void BlendBone(Pose::BonePose& to, const Pose::BonePose& from, float weight) {
  to.rotation = glm::normalize(glm::slerp(to.rotation, from.rotation, weight));
  to.offset = glm::mix(to.offset, from.offset, weight);
}

}  // namespace

void Pose::SetRotation(int bone, const Quat& rotation) {
  if (bone < 0 || bone >= boneCount()) return;
  bones_[static_cast<size_t>(bone)].rotation = rotation;
}

void Pose::SetRotation(int bone, float x, float y, float z) {
  if (bone < 0 || bone >= boneCount()) return;
  Turned& t = turned_[static_cast<size_t>(bone)];
  const Vec3 angles(x, y, z);
  // Compares bits, so -0 and 0 differ and merely cost a new conversion. The cache stays valid
  // through Reset and the quaternion setter, which change bones_ alone.
  if (!t.known || std::memcmp(&t.angles, &angles, sizeof angles) != 0) {
    t.angles = angles;
    t.rotation = math::Euler(x, y, z);
    t.known = true;
  }
  bones_[static_cast<size_t>(bone)].rotation = t.rotation;
}

void Pose::SetOffset(int bone, const Vec3& offset) {
  if (bone < 0 || bone >= boneCount()) return;
  bones_[static_cast<size_t>(bone)].offset = offset;
}

void Pose::Reset() {
  for (BonePose& b : bones_)
    b = BonePose{};
}

void Pose::BlendTowards(const Pose& other, float weight) {
  const float w = math::Clamp01(weight);
  if (w <= 0.0f) return;
  const size_t n = std::min(bones_.size(), other.bones_.size());
  for (size_t i = 0; i < n; ++i)
    BlendBone(bones_[i], other.bones_[i], w);
}

void Pose::BlendTowards(const Pose& other, float weight, const std::vector<int>& bones) {
  const float w = math::Clamp01(weight);
  if (w <= 0.0f) return;
  // Blends in place, so an id listed twice moves twice: at weight 0.5 an offset of 0 against 1
  // ends at 0.75.
  for (int id : bones) {
    if (id < 0 || id >= boneCount() || id >= other.boneCount()) continue;
    BlendBone(bones_[static_cast<size_t>(id)], other.bones_[static_cast<size_t>(id)], w);
  }
}

}  // namespace engine
