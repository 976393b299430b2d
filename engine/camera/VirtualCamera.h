// VirtualCamera: one way of looking at the scene, chosen by the CameraBrain. It has a priority
// (the brain shows the highest enabled one), a follow target with a world offset or a screen
// framing, an optional look-at target, a field of view and damping. Each brain update computes
// its camera state (position, rotation, field of view) and moves its own transform there.
// Body modes:
//   Transposer  position = follow target + followOffset; aims at the look-at target if any,
//               otherwise keeps its authored rotation
//   Framing     keeps its authored rotation and stands cameraDistance away so that the follow
//               target sits at screenX / screenY of the view (0.5, 0.5 is the centre) — the
//               top-down or three-quarter follow
//   None        stays where it is placed; aims at the look-at target if any
// A framing camera may be confined to a rectangle of the ground: it slides no further than its
// view of the ground stays inside (and centres on the rectangle where its view is wider).
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Transform;

// What a virtual camera (or a blend of two) gives the real camera.
struct CameraState {
  Vec3 position{0.0f};        // world
  Quat rotation{1, 0, 0, 0};  // world
  float fieldOfView = 60.0f;  // vertical, degrees
};

class VirtualCamera : public Behaviour {
 public:
  enum class BodyMode { None, Transposer, Framing };

  int priority() const { return priority_; }
  void SetPriority(int value) { priority_ = value; }

  Transform* follow() const { return follow_.Get(); }
  void SetFollow(Transform* target);
  Transform* lookAt() const { return lookAt_.Get(); }
  void SetLookAt(Transform* target);

  BodyMode bodyMode() const { return bodyMode_; }
  void SetBodyMode(BodyMode mode) {
    bodyMode_ = mode;
    Changed();
  }
  // Transposer: the camera's world offset from the follow target.
  const Vec3& followOffset() const { return followOffset_; }
  void SetFollowOffset(const Vec3& offset) { followOffset_ = offset; }
  // Framing: distance along the view and the target's place on the screen (0..1 each).
  float cameraDistance() const { return cameraDistance_; }
  void SetCameraDistance(float metres) {
    cameraDistance_ = metres;
    Changed();
  }
  float screenX() const { return screenX_; }
  float screenY() const { return screenY_; }
  void SetScreenPosition(float x, float y) {
    screenX_ = x;
    screenY_ = y;
    Changed();
  }
  // Added to the look-at target's (or, when framing, the follow target's) position.
  const Vec3& targetOffset() const { return targetOffset_; }
  void SetTargetOffset(const Vec3& offset) {
    targetOffset_ = offset;
    Changed();
  }
  // Seconds the position (and the aim) take to close most of the gap; 0 follows rigidly.
  float damping() const { return damping_; }
  void SetDamping(float seconds) {
    damping_ = seconds < 0.0f ? 0.0f : seconds;
    Changed();
  }
  float aimDamping() const { return aimDamping_; }
  void SetAimDamping(float seconds) { aimDamping_ = seconds < 0.0f ? 0.0f : seconds; }

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) {
    fieldOfView_ = degrees;
    Changed();
  }

  // Framing: keeps the ground the camera sees (the plane y = groundHeight, as far as the corners
  // of the view reach) inside the rectangle min..max of x and z. A view wider or deeper than the
  // rectangle centres on it; a view that reaches the horizon is not confined. The camera jumps
  // into the new rectangle unless keepDamping (a rectangle that moves a little every frame).
  void SetGroundConfinement(Vec2 min, Vec2 max, float groundHeight = 0.0f,
                            bool keepDamping = false);
  void ClearGroundConfinement() {
    confinement_.reset();
    Changed();
  }
  bool hasGroundConfinement() const { return confinement_.has_value(); }

  // Order of the last enabling; among equal priorities the latest enabled wins.
  unsigned long activationSequence() const { return activationSequence_; }
  // The state computed by the last update.
  const CameraState& state() const { return state_; }
  // Computes the state for this frame and moves the transform there (the brain calls it).
  // aspect is the output camera's width over height.
  void UpdateCameraState(float deltaSeconds, float aspect);
  // The next update snaps to its targets instead of damping from the previous state.
  void InvalidatePreviousState() { previousValid_ = false; }

  // A few main fields, for the development inspector.
  void InspectFields(FieldSink& fields) override;

 protected:
  friend class CameraBrain;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A rectangle of the ground the view stays in.
  struct GroundConfinement {
    Vec2 min{0.0f};       // lowest x and z
    Vec2 max{0.0f};       // highest x and z
    float height = 0.0f;  // the ground's y
  };
  // position moved so that the view from it, turned by rotation, sees only the rectangle.
  Vec3 Confine(const Vec3& position, const Quat& rotation, float aspect) const;
  // Moves the transform to a world pose, as Transform::SetPositionAndRotation does, with the
  // parent's inverse kept while the parent stays where it is.
  void MoveTo(const Vec3& position, const Quat& rotation);
  // tan of half the field of view, kept while the field of view stays.
  float TanHalfFieldOfView() const;
  // Framing: the position that puts the followed point at the screen point, damped.
  Vec3 Frame(const Vec3& followed, const Quat& rotation, float deltaSeconds, float aspect);
  // A setting a framing update reads was set.
  void Changed() { ++settingsRevision_; }

  // What a framing update read and the position it gave. A camera at rest swings between two
  // roundings of its rotation (writing a rotation normalises it), so the last two are kept.
  struct Framed {
    Vec3 followed{0.0f};        // the follow target's position
    Quat rotation{1, 0, 0, 0};  // the camera's own rotation
    Vec3 from{0.0f};            // the state's position, damped from
    bool damped = false;        // previousValid_
    unsigned settings = 0;      // settingsRevision_
    float deltaSeconds = 0.0f;  // the step damped over
    float aspect = 0.0f;        // the output camera's width over height
    Vec3 position{0.0f};        // the answer
  };

  // The parent's inverses at one version of its world pose.
  struct ParentInverse {
    const Transform* parent = nullptr;  // compared, never read
    unsigned version = 0;               // the parent's Transform::version()
    Mat4 matrix{1.0f};                  // inverse of its local-to-world matrix
    Quat rotation{1, 0, 0, 0};          // inverse of its world rotation
  };

  int priority_ = 10;                             // higher wins
  Ref<Transform> follow_;                         // moved with; may be unset
  Ref<Transform> lookAt_;                         // aimed at; may be unset
  BodyMode bodyMode_ = BodyMode::Transposer;      // how the position follows
  Vec3 followOffset_{0.0f, 10.0f, -10.0f};        // Transposer offset, world
  float cameraDistance_ = 15.0f;                  // Framing distance along the view
  float screenX_ = 0.5f;                          // Framing: target's horizontal place, 0..1
  float screenY_ = 0.5f;                          // Framing: target's vertical place, 0..1
  Vec3 targetOffset_{0.0f};                       // added to the aimed-at point
  float damping_ = 0.0f;                          // position lag, seconds
  float aimDamping_ = 0.0f;                       // rotation lag, seconds
  float fieldOfView_ = 60.0f;                     // vertical, degrees
  unsigned long activationSequence_ = 0;          // set by the brain on enable
  std::optional<GroundConfinement> confinement_;  // Framing: the ground the view keeps to
  CameraState state_;                             // last computed
  std::optional<ParentInverse> parentInverse_;    // the parent's, at its last version seen
  unsigned settingsRevision_ = 0;                 // grows with every change of a setting
  std::array<std::optional<Framed>, 2> framed_;   // the last two framing answers
  size_t nextFramed_ = 0;                         // the slot the next answer goes to
  // The field of view tanHalf_ was worked out for, and tan of half of it (NaN until the first
  // use, so that it is worked out at run time like every later value).
  mutable float tanFieldOfView_ = std::numeric_limits<float>::quiet_NaN();
  mutable float tanHalf_ = std::numeric_limits<float>::quiet_NaN();
  bool previousValid_ = false;  // state_ may be damped from
};

}  // namespace engine
