// AnimatorController: an animation state machine as a shared asset, built in code: parameters
// with defaults (float, int, bool, trigger), the states of layer 0 (name, cycle length, loop
// flag, playback speed, a pose function of normalised time, state behaviours), transitions with
// conditions on parameters and exit times, and overlays (a pose mixed over some bones while a
// bool parameter is set, as an upper-body layer would be). Animators share one controller and
// keep their own parameter values and playback.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

class Animator;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// A parameter of the controller and its default value.
struct AnimatorControllerParameter {
  std::string name;  // as authored
  int nameHash = 0;  // StringToHash(name)
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;  // kind
  float defaultFloat = 0.0f;                                                      // Float default
  int defaultInt = 0;                                                             // Int default
  bool defaultBool = false;                                                       // Bool default
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One condition of a transition on a parameter.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;  // how the parameter is tested
  int parameter = 0;                                       // the parameter's id
  float threshold = 0.0f;                                  // compared against for numbers

  // A bool is set or a trigger is pending.
  static AnimatorCondition If(std::string_view parameter);
  static AnimatorCondition IfNot(std::string_view parameter);
  static AnimatorCondition Greater(std::string_view parameter, float threshold);
  static AnimatorCondition Less(std::string_view parameter, float threshold);
  static AnimatorCondition Equals(std::string_view parameter, int value);
  static AnimatorCondition NotEqual(std::string_view parameter, int value);
};

// Sets bone poses for a state at a normalised time; may read the animator's parameters.
using PoseFunction = std::function<void(const Animator&, float normalizedTime, Pose&)>;

struct AnimatorTransition;

// A state of layer 0.
struct AnimatorState {
  std::string name;                         // short name
  int nameHash = 0;                         // StringToHash(name)
  int fullPathHash = 0;                     // StringToHash("Base Layer." + name)
  float length = 1.0f;                      // seconds of one cycle at speed 1
  bool loop = true;                         // repeats; otherwise holds its last pose
  float speed = 1.0f;                       // playback speed
  std::optional<int> speedParameter;        // a float parameter multiplying the speed
  std::optional<int> cycleOffsetParameter;  // a float parameter added to the time for the pose
  PoseFunction pose;                        // the bones' motion; none leaves them at rest
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;  // told when entered
  // The transitions that leave this state, in the order added (the controller fills it).
  std::vector<const AnimatorTransition*> outgoing;
};

// Any-state transitions use this as their source.
inline constexpr int kAnyState = 0x7fffffff;

// A move from one state to another when every condition holds (and the exit time was reached,
// if it has one). Its source and destination are fixed once it is added.
struct AnimatorTransition {
  int source = kAnyState;                     // the state's id, or kAnyState
  int destination = 0;                        // the state's id
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;                   // also wait for exitTime
  float exitTime = 1.0f;                      // normalised time of the source state
  float duration = 0.15f;                     // cross-fade, seconds
  bool canTransitionToSelf = false;           // an any-state transition may restart its target
};

// A pose mixed over some bones with a weight that eases towards 1 while a bool parameter is set.
struct AnimatorOverlay {
  std::string name;          // for logs
  int weightParameter = 0;   // the bool parameter's id
  float fadeSeconds = 0.2f;  // time to go from weight 0 to 1
  std::vector<int> bones;    // the bones it covers
  PoseFunction pose;         // the overlay's motion
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
  // The states and the lists of transitions point into each other: a controller stays put.
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& name() const { return name_; }
  // Bones the poses address; ids run 0 .. boneCount-1.
  int boneCount() const { return boneCount_; }
  void SetBoneCount(int count) { boneCount_ = count; }

  // ---- building ----
  void AddFloat(std::string name, float defaultValue = 0.0f);
  void AddInt(std::string name, int defaultValue = 0);
  void AddBool(std::string name, bool defaultValue = false);
  void AddTrigger(std::string name);
  // The first state added is the default one.
  AnimatorState& AddState(std::string name, float length, bool loop, PoseFunction pose = {});
  void SetDefaultState(std::string_view name);
  // From a state (by name) or from any state (kAnyState via AddAnyStateTransition).
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to,
                                    std::vector<AnimatorCondition> conditions = {});
  AnimatorTransition& AddAnyStateTransition(std::string_view to,
                                            std::vector<AnimatorCondition> conditions = {});
  void AddOverlay(AnimatorOverlay overlay);
  // Attaches a behaviour to a state (InvalidOperationException for an unknown state).
  void AddStateBehaviour(std::string_view state, std::shared_ptr<StateMachineBehaviour> behaviour);

  // ---- reading ----
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  // The any-state transitions, in the order added.
  const std::vector<const AnimatorTransition*>& anyStateTransitions() const {
    return anyStateTransitions_;
  }
  const std::vector<AnimatorOverlay>& overlays() const { return overlays_; }
  // Index of the parameter with this id, or -1.
  int FindParameter(int nameHash) const;
  // The state with this short-name or full-path id, or nullptr.
  const AnimatorState* FindState(int hash) const;
  const AnimatorState* defaultState() const;

 private:
  AnimatorState& StateNamed(std::string_view name);
  // Appends a parameter with zero defaults (InvalidOperationException for a name in use).
  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);

  std::string name_;                                     // for logs
  int boneCount_ = 0;                                    // size of the poses
  std::vector<AnimatorControllerParameter> parameters_;  // in the order added
  std::deque<AnimatorState> states_;                     // layer 0, in the order added (stable)
  size_t defaultState_ = 0;                              // index into states_
  std::deque<AnimatorTransition> transitions_;           // tried in the order added (stable)
  std::vector<const AnimatorTransition*> anyStateTransitions_;  // those from any state
  std::vector<AnimatorOverlay> overlays_;                       // mixed in the order added
};

}  // namespace engine
