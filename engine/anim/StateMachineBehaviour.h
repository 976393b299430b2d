// StateMachineBehaviour: a script carried by a state of an animation controller. The animator
// calls it when it enters that state (also when a cross-fade into the state begins). One
// instance serves every animator that shares the controller, so it should keep no per-animator
// state.
#pragma once

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // The animator has just entered the state described by info, on the given layer.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/,
                            int /*layerIndex*/) {}
};

}  // namespace engine
