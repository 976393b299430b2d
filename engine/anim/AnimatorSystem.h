// AnimatorSystem: the scene system that evaluates every active and enabled Animator once a
// frame, after Update and the scheduler (so parameters set in Update show in the same frame's
// pose, before LateUpdate reads bone positions). Install it with scene.Emplace<AnimatorSystem>().
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Animator;

class AnimatorSystem final : public SceneSystem {
 public:
  // Animators join when first enabled; destroyed ones drop out on their own.
  void Register(Animator& animator);
  size_t animatorCount() const { return animators_.size(); }

  void AfterUpdate() override;
  void SceneUnloading() override;

 private:
  std::vector<Ref<Animator>> animators_;  // in registration order; may hold dead refs
  std::vector<Ref<Animator>> snapshot_;   // animators_ while they are evaluated; reused
};

}  // namespace engine
