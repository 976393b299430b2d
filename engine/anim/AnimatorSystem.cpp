#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void AnimatorSystem::Register(Animator& animator) {
  for (const Ref<Animator>& a : animators_)
    if (a.Get() == &animator) return;
  animators_.push_back(Ref<Animator>(animator));
}

void AnimatorSystem::AfterUpdate() {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a || a->IsDestroyRequested(); });
  // A snapshot: an animator's hook may enable another animator. The buffer is kept between
  // frames so that a frame allocates nothing.
  snapshot_.assign(animators_.begin(), animators_.end());
  for (const Ref<Animator>& ref : snapshot_) {
    Animator* a = ref.Get();
    if (!a || !a->isActiveAndEnabled()) continue;
    Scene& scene = a->scene();
    scene.Guard(*a, "Animator", [&] { a->Evaluate(scene.time().deltaTime()); });
  }
  snapshot_.clear();  // keeps its capacity
}

void AnimatorSystem::SceneUnloading() {
  animators_.clear();
}

}  // namespace engine
