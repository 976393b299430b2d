/*
 * Plays one layer of states from a shared controller and writes the resulting pose onto bone
 * transforms. The setters change values_, which runs parallel to the controller's parameters.
 * Evaluate then reports a pending default-state entry, advances time, moves a cross-fade on or
 * tries transitions, and ends in WritePose. Play, CrossFade and transitions meet in Enter or
 * StartTransition, which change current_ and next_ and call behaviours at once. Both playbacks
 * point into the controller, so taking a new one resets them together with the values and overlay
 * weights.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <cstdint>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Errors.h"
#include "engine/core/FieldSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/SameBits.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;

bool TypesMatch(Type wanted, Type actual) {
  if (wanted == actual) return true;
  // Bools and triggers share their storage; reading a trigger as a bool asks whether it is set.
  return (wanted == Type::Bool && actual == Type::Trigger) ||
         (wanted == Type::Trigger && actual == Type::Bool);
}

void CheckLayer(int layer, const char* paramName) {
  if (layer != 0 && layer != -1) throw ArgumentOutOfRangeException(paramName);
}

}  // namespace

// Either form matches: for a state named "Run", both "Run" and "Base Layer.Run" give true.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetRuntimeAnimatorController(std::move(controller));
}

// Unsigned arithmetic lets the product wrap modulo 2^32, and unsigned char keeps bytes above 127
// from sign-extending. Ids can be negative: "a" gives 0xE40C292C, which is -468965076 as an int.
int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(static_cast<std::int32_t>(h));
}

// current_ and next_ point into the old controller's states, so they are cleared here. Bone
// bindings and speed are kept. A null controller stops after the clearing, and Evaluate then
// leaves the bones as they are.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  next_.reset();
  fadeElapsed_ = fadeDuration_ = 0.0f;
  current_ = {};
  overlayWeights_.clear();
  if (!controller_) return;
  for (const AnimatorControllerParameter& p : controller_->parameters())
    values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  overlayWeights_.assign(controller_->overlays().size(), 0.0f);
  current_.state = controller_->defaultState();
  // The entry hook waits for the first Evaluate, so behaviours are not called from inside the
  // constructor or this setter.
  entryPending_ = current_.state != nullptr;
  pose_ = Pose(controller_->boneCount());
  scratch_ = Pose(controller_->boneCount());
}

// ---- parameters ----------------------------------------------------------------------------

void Animator::WarnOnce(int id, const std::string& message) const {
  for (int w : warnedParameters_)
    if (w == id) return;
  warnedParameters_.push_back(id);
  Log::Warning(message);
}

// Runs before the id overloads so the warning can show the name, where Find knows just the hash.
bool Animator::Known(std::string_view name) const {
  if (!controller_) return true;  // Find reports the missing controller
  const int id = StringToHash(name);
  if (controller_->FindParameter(id) >= 0) return true;
  WarnOnce(id, fmt::format("Parameter '{}' does not exist (on '{}').", name, gameObject().name()));
  return false;
}

// Returns a pointer into values_, good until a controller is set again. On null, setters do
// nothing and getters give 0 or false.
const Animator::Value* Animator::Find(int id, Type type, const char* what) const {
  if (!controller_) {
    if (!warnedNoController_) {
      warnedNoController_ = true;
      Log::Warning("Animator on '{}' is not playing an AnimatorController.", gameObject().name());
    }
    return nullptr;
  }
  const int index = controller_->FindParameter(id);
  if (index < 0) {
    WarnOnce(id, fmt::format("Parameter 'Hash {}' does not exist ({} on '{}').", id, what,
                             gameObject().name()));
    return nullptr;
  }
  const AnimatorControllerParameter& p = controller_->parameters()[static_cast<size_t>(index)];
  if (!TypesMatch(type, p.type)) {
    WarnOnce(id, fmt::format("Parameter type mismatch: '{}' ({} on '{}').", p.name, what,
                             gameObject().name()));
    return nullptr;
  }
  return &values_[static_cast<size_t>(index)];
}

Animator::Value* Animator::Find(int id, Type type, const char* what) {
  return const_cast<Value*>(std::as_const(*this).Find(id, type, what));
}

void Animator::SetFloat(int id, float value) {
  if (Value* v = Find(id, Type::Float, "SetFloat")) v->f = value;
}
void Animator::SetInteger(int id, int value) {
  if (Value* v = Find(id, Type::Int, "SetInteger")) v->i = value;
}
void Animator::SetBool(int id, bool value) {
  if (Value* v = Find(id, Type::Bool, "SetBool")) v->b = value;
}
void Animator::SetTrigger(int id) {
  if (Value* v = Find(id, Type::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(int id) {
  if (Value* v = Find(id, Type::Trigger, "ResetTrigger")) v->b = false;
}
float Animator::GetFloat(int id) const {
  const Value* v = Find(id, Type::Float, "GetFloat");
  return v ? v->f : 0.0f;
}
int Animator::GetInteger(int id) const {
  const Value* v = Find(id, Type::Int, "GetInteger");
  return v ? v->i : 0;
}
bool Animator::GetBool(int id) const {
  const Value* v = Find(id, Type::Bool, "GetBool");
  return v && v->b;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Known(name)) SetFloat(StringToHash(name), value);
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Known(name)) SetInteger(StringToHash(name), value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Known(name)) SetBool(StringToHash(name), value);
}
void Animator::SetTrigger(std::string_view name) {
  if (Known(name)) SetTrigger(StringToHash(name));
}
void Animator::ResetTrigger(std::string_view name) {
  if (Known(name)) ResetTrigger(StringToHash(name));
}
float Animator::GetFloat(std::string_view name) const {
  return Known(name) ? GetFloat(StringToHash(name)) : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  return Known(name) ? GetInteger(StringToHash(name)) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  return Known(name) && GetBool(StringToHash(name));
}

bool Animator::HasParameter(int id) const {
  return controller_ && controller_->FindParameter(id) >= 0;
}

// ---- layer 0 -------------------------------------------------------------------------------

float Animator::StateSpeed(const AnimatorState& s) const {
  // The parameter multiplies the state's own speed: 1.5 with a parameter at 2 plays at 3. A
  // parameter the controller lacks leaves the speed as authored.
  float v = s.speed;
  if (s.speedParameter) {
    const int index = controller_->FindParameter(*s.speedParameter);
    if (index >= 0) v *= values_[static_cast<size_t>(index)].f;
  }
  return v;
}

AnimatorStateInfo Animator::InfoOf(const Playback& p) const {
  AnimatorStateInfo info;
  if (!p.state) return info;
  info.shortNameHash = p.state->nameHash;
  info.fullPathHash = p.state->fullPathHash;
  info.normalizedTime = p.normalizedTime;
  info.length = p.state->length;
  info.speed = StateSpeed(*p.state);
  info.loop = p.state->loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (layerIndex != 0) throw ArgumentOutOfRangeException("layerIndex");
  return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
  if (layerIndex != 0) throw ArgumentOutOfRangeException("layerIndex");
  return next_ ? InfoOf(*next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
  if (layerIndex != 0) throw ArgumentOutOfRangeException("layerIndex");
  return next_.has_value();
}

bool Animator::HasState(int layerIndex, int stateHash) const {
  return layerIndex == 0 && controller_ && controller_->FindState(stateHash) != nullptr;
}

const AnimatorState* Animator::StateToJumpTo(int stateHash, int layer, const char* call) const {
  CheckLayer(layer, "layer");
  const AnimatorState* state = controller_ ? controller_->FindState(stateHash) : nullptr;
  if (!state)
    Log::Warning("Animator.{}: State could not be found ('Hash {}' on '{}').", call, stateHash,
                 gameObject().name());
  return state;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  const AnimatorState* state = StateToJumpTo(stateHash, layer, "Play");
  if (!state) return;
  // Left set, the flag would make the next Evaluate enter the new state again and run its hooks
  // twice.
  entryPending_ = false;
  // A NaN or infinite start would stay in the running time, as Advance just adds to it, so it
  // becomes 0.
  Enter(*state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer) {
  const AnimatorState* state = StateToJumpTo(stateHash, layer, "CrossFade");
  if (!state) return;
  // Left set, the flag would make the next Evaluate enter the default state and, through
  // next_.reset(), cancel this fade.
  entryPending_ = false;
  const float length = current_.state ? current_.state->length : 0.0f;
  // The fade is a share of the state being left: 0.25 of a 2 s state is 0.5 s. Zero or negative
  // input gives 0, which StartTransition turns into an immediate jump.
  StartTransition(*state, std::max(0.0f, normalizedDuration) * length);
}

void Animator::NotifyEntered(const Playback& p) {
  // Copied first: a behaviour may play another state, which rewrites p.
  const AnimatorState& state = *p.state;
  const AnimatorStateInfo info = InfoOf(p);
  for (const auto& b : state.behaviours)
    b->OnStateEnter(*this, info, 0);
  OnStateEntered.Invoke(state.nameHash);
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  // Both playbacks are settled before the hooks run, so a behaviour that asks for the state or
  // plays another finds the new one and no fade.
  current_ = {&state, normalizedTime};
  next_.reset();
  NotifyEntered(current_);
}

void Animator::StartTransition(const AnimatorState& to, float duration) {
  if (duration <= 0.0f) {
    Enter(to, 0.0f);
    return;
  }
  // A fade already running is replaced: current_ stays the state being left and the former target
  // is dropped. Entry is reported at the start of the fade, not at its end.
  next_ = Playback{&to, 0.0f};
  fadeElapsed_ = 0.0f;
  fadeDuration_ = duration;
  NotifyEntered(*next_);
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  const int index = controller_->FindParameter(c.parameter);
  // A missing parameter fails every mode, IfNot included. TryTransitions relies on this when it
  // looks the indices up again without a check.
  if (index < 0) return false;
  const Value& v = values_[static_cast<size_t>(index)];
  const Type type = controller_->parameters()[static_cast<size_t>(index)].type;
  const float number = type == Type::Int ? float(v.i) : v.f;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return v.b;
    case AnimatorConditionMode::IfNot:
      return !v.b;
    case AnimatorConditionMode::Greater:
      return number > c.threshold;
    case AnimatorConditionMode::Less:
      return number < c.threshold;
    case AnimatorConditionMode::Equals:
      // Equality is for ints; a float parameter fails both Equals and NotEqual. The threshold is
      // held as a float and turned back, so 3 is stored as 3.0 and compared as 3.
      return type == Type::Int && v.i == int(c.threshold);
    case AnimatorConditionMode::NotEqual:
      return type == Type::Int && v.i != int(c.threshold);
  }
  return false;
}

// Tries the any-state transitions, then the current state's, in authored order; takes the first
// whose conditions hold and consumes the triggers it tested.
bool Animator::TryTransitions(float previousTime) {
  const AnimatorState& here = *current_.state;
  const float t = current_.normalizedTime;
  auto exitReached = [&](const AnimatorTransition& tr) {
    if (!tr.hasExitTime) return true;
    // Once past its exit time a non-looping state keeps qualifying, so a condition may come true
    // later. A loop qualifies on the step that crosses it: with exitTime 0.75, going from 1.7 to
    // 1.8 gives floor(0.95) = 0 < floor(1.05) = 1, while 1.8 to 1.9 gives 1 < 1 and waits for the
    // next cycle.
    if (!here.loop) return t >= tr.exitTime;
    // A loop passes its exit time once per cycle.
    return std::floor(previousTime - tr.exitTime) < std::floor(t - tr.exitTime);
  };
  for (int pass = 0; pass < 2; ++pass) {
    const bool any = pass == 0;
    for (const AnimatorTransition* from :
         any ? controller_->anyStateTransitions() : here.outgoing) {
      const AnimatorTransition& tr = *from;
      // Without this, an any-state condition that stays true would restart the state it leads to
      // again and again.
      if (any && tr.destination == here.nameHash && !tr.canTransitionToSelf) continue;
      if (!exitReached(tr)) continue;
      bool ok = true;
      for (const AnimatorCondition& c : tr.conditions)
        ok = ok && ConditionHolds(c);
      if (!ok) continue;
      const AnimatorState* to = controller_->FindState(tr.destination);
      if (!to) continue;
      // Triggers are cleared after the destination is found, so a transition that cannot be taken
      // consumes none, and before StartTransition, whose hooks may set them again.
      for (const AnimatorCondition& c : tr.conditions) {
        const int index = controller_->FindParameter(c.parameter);
        if (controller_->parameters()[static_cast<size_t>(index)].type == Type::Trigger)
          values_[static_cast<size_t>(index)].b = false;
      }
      StartTransition(*to, tr.duration);
      return true;
    }
  }
  return false;
}

// ---- evaluation ----------------------------------------------------------------------------

void Animator::Advance(Playback& p, float dt) const {
  // Time counts in cycles: a 0.1 s step at state speed 2 in a 0.5 s state adds 0.4. It is not
  // wrapped here, since the exit test for loops needs the running count.
  if (p.state) p.normalizedTime += dt * StateSpeed(*p.state) / p.state->length;
}

void Animator::Evaluate(float deltaSeconds) {
  if (!controller_ || !current_.state) return;
  if (entryPending_) {
    entryPending_ = false;
    Enter(*current_.state, current_.normalizedTime);
  }
  const float dt = deltaSeconds * speed_;
  // Read after the pending entry, whose behaviours may have moved current_ to another state and
  // time.
  const float previous = current_.normalizedTime;
  Advance(current_, dt);
  if (next_) {
    Advance(*next_, dt);
    // The absolute step lets a fade finish under a negative speed; at speed 0 it stands still.
    fadeElapsed_ += std::abs(dt);
    if (fadeElapsed_ >= fadeDuration_) {
      // The target keeps its running time, so its motion continues without a jump. No hook runs
      // here, because its entry was reported when the fade began.
      current_ = *next_;
      next_.reset();
    }
  } else {
    // A fade begun here has 0 s elapsed, so this frame still shows the old state.
    TryTransitions(previous);
  }
  WritePose(dt);
}

void Animator::SamplePose(const Playback& p, Pose& into) const {
  if (!p.state || !p.state->pose) return;
  float t = p.normalizedTime;
  if (p.state->cycleOffsetParameter) {
    const int index = controller_->FindParameter(*p.state->cycleOffsetParameter);
    if (index >= 0) t += values_[static_cast<size_t>(index)].f;
  }
  // The offset is added before wrapping: in a loop 0.75 + 0.5 becomes 1.25 and samples at 0.25,
  // while -0.25 samples at 0.75. Without looping, a finished state holds its pose at 1.
  t = p.state->loop ? t - std::floor(t) : math::Clamp01(t);
  p.state->pose(*this, t, into);
}

void Animator::WritePose(float dt) {
  pose_.Reset();
  SamplePose(current_, pose_);
  if (next_) {
    scratch_.Reset();
    SamplePose(*next_, scratch_);
    // The weight is the part of the fade done: 0.1 s of 0.4 s blends a quarter of the way to the
    // target.
    pose_.BlendTowards(scratch_, fadeDuration_ > 0.0f ? fadeElapsed_ / fadeDuration_ : 1.0f);
  }
  const auto& overlays = controller_->overlays();
  for (size_t i = 0; i < overlays.size(); ++i) {
    const AnimatorOverlay& o = overlays[i];
    const int index = controller_->FindParameter(o.weightParameter);
    const float target = index >= 0 && values_[static_cast<size_t>(index)].b ? 1.0f : 0.0f;
    float& w = overlayWeights_[i];
    // The weight moves at a constant rate: with fadeSeconds 0.2 and a 0.05 s step it changes by
    // 0.25, so a full fade takes four steps. The overlay is still sampled while it fades out.
    w = o.fadeSeconds > 0.0f ? math::MoveTowards(w, target, std::abs(dt) / o.fadeSeconds) : target;
    if (w <= 0.0f || !o.pose) continue;
    // The cross-fade's target is already blended into pose_, so scratch_ is free again. During a
    // fade the overlay follows the incoming state's time.
    scratch_.Reset();
    const Playback& p = next_ ? *next_ : current_;
    o.pose(*this, p.normalizedTime - std::floor(p.normalizedTime), scratch_);
    pose_.BlendTowards(scratch_, w, o.bones);
  }

  EnsureBound();
  for (Binding& b : bindings_) {
    Transform* bone = b.bone.Get();
    if (!bone || b.boneId < 0 || b.boneId >= pose_.boneCount()) continue;
    // The bone's present values are compared as well as the pose: if something else has moved the
    // bone, it is written again.
    const Pose::BonePose& bp = pose_.Get(b.boneId);
    // The same pose onto the same local values would write them again (and mark the bone moved).
    if (b.hasWritten && math::SameBits(bp.rotation, b.written.rotation) &&
        math::SameBits(bp.offset, b.written.offset) &&
        math::SameBits(bone->localRotation(), b.writtenRotation) &&
        math::SameBits(bone->localPosition(), b.writtenPosition))
      continue;
    // Poses are relative to the rest pose, so an identity rotation and a zero offset put the bone
    // back where it was when bound.
    bone->SetLocalRotation(b.restRotation * bp.rotation);
    bone->SetLocalPosition(b.restPosition + bp.offset);
    b.written = bp;
    // Read back from the bone, not taken from the computed values, so the next bitwise comparison
    // is against what the bone really holds.
    b.writtenRotation = bone->localRotation();
    b.writtenPosition = bone->localPosition();
    b.hasWritten = true;
  }
}

// ---- bones ---------------------------------------------------------------------------------

void Animator::BindBone(int boneId, Transform& bone) {
  for (Binding& b : bindings_) {
    if (b.boneId == boneId) {
      b = Binding{boneId, Ref<Transform>(bone), bone.localPosition(), bone.localRotation()};
      return;
    }
  }
  bindings_.push_back(
      Binding{boneId, Ref<Transform>(bone), bone.localPosition(), bone.localRotation()});
}

void Animator::BindHumanoid(const HumanoidRig& rig) {
  for (int i = 0; i < kHumanBoneCount; ++i)
    if (Transform* t = rig.GetBoneTransform(static_cast<HumanBone>(i))) BindBone(i, *t);
}

// Without explicit bindings, a humanoid rig on the object (built before or after the animator)
// provides them.
void Animator::EnsureBound() {
  // One explicit BindBone is enough to turn the automatic binding off.
  if (!bindings_.empty()) return;
  if (const HumanoidRig* rig = GetComponent<HumanoidRig>()) BindHumanoid(*rig);
}

Transform* Animator::GetBoneTransform(HumanBone bone) const {
  const HumanoidRig* rig = GetComponent<HumanoidRig>();
  return rig ? rig->GetBoneTransform(bone) : nullptr;
}

bool Animator::isHuman() const {
  return GetComponent<HumanoidRig>() != nullptr;
}

void Animator::OnEnable() {
  if (AnimatorSystem* system = scene().Get<AnimatorSystem>()) {
    system->Register(*this);
  } else if (!warnedNoSystem_) {
    // The flag keeps repeated enabling from repeating the warning.
    warnedNoSystem_ = true;
    Log::Warning("Animator on '{}' does not animate: the scene has no AnimatorSystem.",
                 gameObject().name());
  }
}

void Animator::InspectFields(FieldSink& fields) {
  float s = speed_;
  if (fields.Float("speed", s)) SetSpeed(s);
  if (!controller_) {
    fields.Text("controller", "-");
    return;
  }
  fields.Text("controller", controller_->name());
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
  const AnimatorState* state = controller_->FindState(info.shortNameHash);
  fields.Text("state", state ? std::string_view(state->name) : std::string_view("-"));
  fields.Text("normalised time", std::to_string(info.normalizedTime));
  for (const AnimatorControllerParameter& p : controller_->parameters()) {
    switch (p.type) {
      case AnimatorControllerParameterType::Float: {
        float v = GetFloat(p.nameHash);
        if (fields.Float(p.name.c_str(), v)) SetFloat(p.nameHash, v);
        break;
      }
      case AnimatorControllerParameterType::Int: {
        int v = GetInteger(p.nameHash);
        if (fields.Int(p.name.c_str(), v, -1000000, 1000000)) SetInteger(p.nameHash, v);
        break;
      }
      default: {  // bools and triggers
        // GetBool and SetBool accept triggers too, as TypesMatch allows, so a trigger can be set
        // or cleared from the inspector.
        bool v = GetBool(p.nameHash);
        if (fields.Bool(p.name.c_str(), v)) SetBool(p.nameHash, v);
        break;
      }
    }
  }
}

}  // namespace engine
