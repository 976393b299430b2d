/*
 * Builds the shared description that animators play: parameters, states, transitions, overlays and
 * behaviours, looked up by the hash of their names. States have to be added before the transitions
 * and behaviours that name them. Transitions are linked into their source state or the any-state
 * list as pointers into transitions_. Finish building before handing the controller to an
 * Animator, which sizes its parameter values and overlay weights when it takes the controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"

namespace engine {

// A condition keeps the parameter's hash and nothing here checks that it exists, so it can be
// written before the parameter is added. While the parameter is missing, the condition fails.
AnimatorCondition AnimatorCondition::If(std::string_view parameter) {
  return {AnimatorConditionMode::If, Animator::StringToHash(parameter), 0.0f};
}
AnimatorCondition AnimatorCondition::IfNot(std::string_view parameter) {
  return {AnimatorConditionMode::IfNot, Animator::StringToHash(parameter), 0.0f};
}
AnimatorCondition AnimatorCondition::Greater(std::string_view parameter, float threshold) {
  return {AnimatorConditionMode::Greater, Animator::StringToHash(parameter), threshold};
}
AnimatorCondition AnimatorCondition::Less(std::string_view parameter, float threshold) {
  return {AnimatorConditionMode::Less, Animator::StringToHash(parameter), threshold};
}
AnimatorCondition AnimatorCondition::Equals(std::string_view parameter, int value) {
  return {AnimatorConditionMode::Equals, Animator::StringToHash(parameter), float(value)};
}
AnimatorCondition AnimatorCondition::NotEqual(std::string_view parameter, int value) {
  return {AnimatorConditionMode::NotEqual, Animator::StringToHash(parameter), float(value)};
}

AnimatorControllerParameter& AnimatorController::AddParameter(
    std::string name, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.nameHash = Animator::StringToHash(name);
  // Compared by hash, so two different names with the same hash are refused too. The name is moved
  // after this check because the message needs it.
  if (FindParameter(p.nameHash) >= 0)
    throw InvalidOperationException("The controller already has a parameter named '" + name + "'.");
  p.name = std::move(name);
  p.type = type;
  parameters_.push_back(std::move(p));
  return parameters_.back();
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
  AddParameter(std::move(name), AnimatorControllerParameterType::Float).defaultFloat = defaultValue;
}

void AnimatorController::AddInt(std::string name, int defaultValue) {
  AddParameter(std::move(name), AnimatorControllerParameterType::Int).defaultInt = defaultValue;
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
  AddParameter(std::move(name), AnimatorControllerParameterType::Bool).defaultBool = defaultValue;
}

void AnimatorController::AddTrigger(std::string name) {
  AddParameter(std::move(name), AnimatorControllerParameterType::Trigger);
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop,
                                            PoseFunction pose) {
  // Animator::Advance divides by the length, so 0 would break the running time.
  if (length <= 0.0f) throw ArgumentOutOfRangeException("length", "A state lasts longer than 0 s.");
  AnimatorState s;
  s.nameHash = Animator::StringToHash(name);
  s.fullPathHash = Animator::StringToHash("Base Layer." + name);
  if (FindState(s.nameHash))
    throw InvalidOperationException("The controller already has a state named '" + name + "'.");
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  s.pose = std::move(pose);
  states_.push_back(std::move(s));
  return states_.back();
}

// Matches the short name alone, unlike FindState, and throws where FindState returns null.
AnimatorState& AnimatorController::StateNamed(std::string_view name) {
  const int hash = Animator::StringToHash(name);
  for (AnimatorState& s : states_)
    if (s.nameHash == hash) return s;
  throw InvalidOperationException("The controller has no state named '" + std::string(name) + "'.");
}

void AnimatorController::SetDefaultState(std::string_view name) {
  const AnimatorState& s = StateNamed(name);
  // The address comparison turns the reference into the index that defaultState() uses.
  for (size_t i = 0; i < states_.size(); ++i)
    if (&states_[i] == &s) defaultState_ = i;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      std::vector<AnimatorCondition> conditions) {
  AnimatorState& source = StateNamed(from);
  AnimatorTransition t;
  t.source = source.nameHash;
  // Both names are resolved before anything is stored, so an unknown one throws and leaves the
  // controller unchanged.
  t.destination = StateNamed(to).nameHash;
  t.conditions = std::move(conditions);
  // A transition with nothing to wait for would fire every frame: it leaves at the end instead.
  t.hasExitTime = t.conditions.empty();
  transitions_.push_back(std::move(t));
  // The address is taken after the push and then kept, so transitions_ must not move its elements
  // as it grows.
  source.outgoing.push_back(&transitions_.back());
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(
    std::string_view to, std::vector<AnimatorCondition> conditions) {
  // An empty list counts as met in TryTransitions, so no parameter would hold such a transition
  // back, whatever state is playing.
  if (conditions.empty())
    throw ArgumentOutOfRangeException("conditions", "An any-state transition needs a condition.");
  AnimatorTransition t;
  t.source = kAnyState;
  t.destination = StateNamed(to).nameHash;
  t.conditions = std::move(conditions);
  transitions_.push_back(std::move(t));
  anyStateTransitions_.push_back(&transitions_.back());
  return transitions_.back();
}

// Animators blend overlays in the order they were added, so a later one goes on top of an earlier
// one.
void AnimatorController::AddOverlay(AnimatorOverlay overlay) {
  overlays_.push_back(std::move(overlay));
}

void AnimatorController::AddStateBehaviour(std::string_view state,
                                           std::shared_ptr<StateMachineBehaviour> behaviour) {
  if (!behaviour) throw ArgumentOutOfRangeException("behaviour", "A behaviour is required.");
  // The behaviour is kept with the state, so animators sharing this controller call the same
  // object and share whatever it stores.
  StateNamed(state).behaviours.push_back(std::move(behaviour));
}

// The index also addresses an Animator's values_, so parameters must keep their order.
int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

const AnimatorState* AnimatorController::FindState(int hash) const {
  for (const AnimatorState& s : states_)
    if (s.nameHash == hash || s.fullPathHash == hash) return &s;
  return nullptr;
}

// Null when there are no states, in which case Animator::Evaluate returns at once.
const AnimatorState* AnimatorController::defaultState() const {
  return states_.empty() ? nullptr : &states_[defaultState_];
}

}  // namespace engine
