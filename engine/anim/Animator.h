// Animator: plays an AnimatorController on its object. Parameters are addressed by ids derived
// from their names once (StringToHash) or by name; layer 0 runs the controller's states with
// normalised time, cross-fades and state-entry hooks; Play jumps to a state, HasState asks
// whether the controller has one; speed scales playback and a disabled animator holds its pose
// and state. Each evaluation writes the current pose onto the bound bone transforms (a humanoid
// rig on the same object binds itself). The scene's AnimatorSystem evaluates every active
// animator once a frame, after Update. Depends on engine/core.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class HumanoidRig;
class Transform;

class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // A stable 32-bit id of a name (FNV-1a), the same in every run and build.
  static int StringToHash(std::string_view name);

  // ---- controller ----
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // Takes a controller: parameters back to their defaults, layer 0 in the default state.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
  bool hasController() const { return controller_ != nullptr; }

  // ---- parameters ----
  // A parameter the controller lacks, or of another kind, is a warning (once per parameter) and
  // changes nothing; reading it gives 0 / false.
  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(int id, int value);
  void SetInteger(std::string_view name, int value);
  void SetBool(int id, bool value);
  void SetBool(std::string_view name, bool value);
  // A trigger stays set until a transition that tests it is taken (or it is reset).
  void SetTrigger(int id);
  void SetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name);
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(int id) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(int id) const;
  bool GetBool(std::string_view name) const;
  // True while the trigger is set and not yet consumed.
  bool GetTrigger(int id) const { return GetBool(id); }
  bool HasParameter(int id) const;

  // ---- layer 0 ----
  int layerCount() const { return 1; }
  // Layer 0 only (ArgumentOutOfRangeException "layerIndex" otherwise); during a cross-fade the
  // state being left.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // The state a cross-fade is going to; empty info (hash 0) when none runs.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
  bool IsInTransition(int layerIndex) const;
  // Jumps to the state at normalizedTime, ending any cross-fade. Layer -1 means the first layer
  // with the state. An unknown state logs a warning and changes nothing.
  void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  // Starts a cross-fade to the state over normalizedDuration of the current state's length.
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1);
  bool HasState(int layerIndex, int stateHash) const;

  // ---- playback ----
  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }
  // Raised with the short-name id of every state entered (after the state's behaviours).
  Event<int> OnStateEntered;

  // ---- bones ----
  // Binds a bone id of the controller's poses to a transform; its pose now is the rest pose.
  void BindBone(int boneId, Transform& bone);
  // Binds every bone of a humanoid rig by its HumanBone id.
  void BindHumanoid(const HumanoidRig& rig);
  // The humanoid bone's transform, or nullptr without a humanoid rig on this object.
  Transform* GetBoneTransform(HumanBone bone) const;
  bool isHuman() const;
  // The pose written on the last evaluation.
  const Pose& currentPose() const { return pose_; }

  // Advances playback by deltaSeconds (times speed), takes at most one transition and writes
  // the pose. The AnimatorSystem calls it each frame; tests and tools may call it directly.
  void Evaluate(float deltaSeconds);

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  void OnEnable() override;

 private:
  // The state a layer is playing and how far it got.
  struct Playback {
    const AnimatorState* state = nullptr;  // in controller_, never dangling while it is held
    float normalizedTime = 0.0f;           // cycles since entry
  };
  // One bone the poses move.
  struct Binding {
    int boneId;           // pose id
    Ref<Transform> bone;  // the moved transform
    Vec3 restPosition;    // local position when bound
    Quat restRotation;    // local rotation when bound
    // The bone pose last written and the local values it gave the bone: while both still hold,
    // writing again would change nothing.
    Pose::BonePose written{};
    Vec3 writtenPosition{0.0f};
    Quat writtenRotation{1, 0, 0, 0};
    bool hasWritten = false;
  };
  // Per-instance value of a parameter (the controller's type decides which field counts).
  struct Value {
    float f = 0.0f;  // Float
    int i = 0;       // Int
    bool b = false;  // Bool and Trigger
  };

  // True when the controller has the parameter; warns once with its name otherwise.
  bool Known(std::string_view name) const;
  // Warns once per parameter id.
  void WarnOnce(int id, const std::string& message) const;
  Value* Find(int id, AnimatorControllerParameterType type, const char* what);
  const Value* Find(int id, AnimatorControllerParameterType type, const char* what) const;
  // The state Play or CrossFade (named by `call`) goes to; a warning and nullptr when unknown.
  const AnimatorState* StateToJumpTo(int stateHash, int layer, const char* call) const;
  AnimatorStateInfo InfoOf(const Playback& p) const;
  float StateSpeed(const AnimatorState& s) const;
  void Advance(Playback& p, float dt) const;
  bool ConditionHolds(const AnimatorCondition& c) const;
  bool TryTransitions(float previousTime);
  // Runs the state's behaviours and OnStateEntered for a state just entered.
  void NotifyEntered(const Playback& p);
  void Enter(const AnimatorState& state, float normalizedTime);
  void StartTransition(const AnimatorState& to, float duration);
  void WritePose(float dt);
  void SamplePose(const Playback& p, Pose& into) const;
  void EnsureBound();

  std::shared_ptr<const AnimatorController> controller_;  // shared asset; may be null
  std::vector<Value> values_;                             // one per controller parameter
  Playback current_;                                      // layer 0
  std::optional<Playback> next_;                          // cross-fade target
  float fadeElapsed_ = 0.0f;                              // seconds into the cross-fade
  float fadeDuration_ = 0.0f;                             // length of the cross-fade, seconds
  bool entryPending_ = false;                  // the default state's entry hook has not run yet
  float speed_ = 1.0f;                         // playback multiplier
  std::vector<float> overlayWeights_;          // current weight of each overlay
  std::vector<Binding> bindings_;              // bones the pose is written to
  Pose pose_;                                  // the last pose written
  Pose scratch_;                               // reused while blending
  mutable bool warnedNoController_ = false;    // the missing-controller warning was given
  mutable std::vector<int> warnedParameters_;  // ids already warned about
  bool warnedNoSystem_ = false;                // the missing-system warning was given
};

}  // namespace engine
