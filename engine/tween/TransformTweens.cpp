/*
 * Builds the tweener that suits each kind of transform animation and sets it playing. The public
 * functions choose world or local space, an axis or a punch channel, and everything passes through
 * Start, which sets the target and registers the tween with the manager of the transform's scene.
 * Nothing is read from the transform's pose here; the tweeners do that in their Startup.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/EulerRotationTweener.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/PropertyTweener.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/QuaternionTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenProperties.h"

namespace engine::tween {
namespace {

using detail::PositionAxisProperty;
using detail::PositionProperty;
using detail::PropertyTweener;
using detail::ScaleProperty;

// Hands a new tween of the transform to its scene's manager.
Tween Start(Transform& target, std::shared_ptr<detail::TweenCore> core) {
  // A negative length becomes 0. This runs after the tweener's constructor, so PunchTweener has
  // already worked out its half swings from the length as given.
  core->duration = std::max(0.0f, core->duration);
  core->SetTarget(target);
  return TweenManager::Of(target.gameObject().scene()).Add(core);
}

Tween Move(Transform& t, bool local, const Vec3& end, float duration) {
  using T = PropertyTweener<Vec3, PositionProperty>;
  return Start(t, std::make_shared<T>(PositionProperty{&t, local}, end, duration));
}

// The axis is 0, 1 or 2 for x, y or z. The tween's value is a single float, so only that component
// is interpolated.
Tween MoveAxis(Transform& t, bool local, int axis, float end, float duration) {
  using T = PropertyTweener<float, PositionAxisProperty>;
  return Start(t, std::make_shared<T>(PositionAxisProperty{&t, local, axis}, end, duration));
}

}  // namespace

Tween DOMove(Transform& t, const Vec3& end, float d) {
  return Move(t, false, end, d);
}
Tween DOMoveX(Transform& t, float end, float d) {
  return MoveAxis(t, false, 0, end, d);
}
Tween DOMoveY(Transform& t, float end, float d) {
  return MoveAxis(t, false, 1, end, d);
}
Tween DOMoveZ(Transform& t, float end, float d) {
  return MoveAxis(t, false, 2, end, d);
}
Tween DOLocalMove(Transform& t, const Vec3& end, float d) {
  return Move(t, true, end, d);
}
Tween DOLocalMoveX(Transform& t, float end, float d) {
  return MoveAxis(t, true, 0, end, d);
}
Tween DOLocalMoveY(Transform& t, float end, float d) {
  return MoveAxis(t, true, 1, end, d);
}
Tween DOLocalMoveZ(Transform& t, float end, float d) {
  return MoveAxis(t, true, 2, end, d);
}

// The power is the height of each hop and is not divided among them. A jump count below 1 is
// raised to 1 by JumpTweener.
Tween DOJump(Transform& t, const Vec3& end, float power, int jumps, float d) {
  return Start(t, std::make_shared<detail::JumpTweener>(t, false, end, power, jumps, d));
}

Tween DOLocalJump(Transform& t, const Vec3& end, float power, int jumps, float d) {
  return Start(t, std::make_shared<detail::JumpTweener>(t, true, end, power, jumps, d));
}

Tween DORotate(Transform& t, const Vec3& endEuler, float d, RotateMode mode) {
  return Start(t, std::make_shared<detail::EulerRotationTweener>(t, false, endEuler, mode, d));
}

Tween DOLocalRotate(Transform& t, const Vec3& endEuler, float d, RotateMode mode) {
  return Start(t, std::make_shared<detail::EulerRotationTweener>(t, true, endEuler, mode, d));
}

// The blend takes the shorter way round, so an end rotation 270 degrees away is reached by turning
// 90 degrees in the opposite direction.
Tween DORotateQuaternion(Transform& t, const Quat& end, float d) {
  return Start(t, std::make_shared<detail::QuaternionTweener>(t, false, end, d));
}

Tween DOLocalRotateQuaternion(Transform& t, const Quat& end, float d) {
  return Start(t, std::make_shared<detail::QuaternionTweener>(t, true, end, d));
}

// The point is copied into the tween, so a target that moves afterwards is not followed. The turn
// is made in world rotation.
Tween DOLookAt(Transform& t, const Vec3& towards, float d, AxisConstraint constraint,
               const Vec3& up) {
  const detail::QuaternionTweener::LookAt look{towards, constraint, up};
  return Start(t, std::make_shared<detail::QuaternionTweener>(t, look, d));
}

Tween DOScale(Transform& t, const Vec3& end, float d) {
  using T = PropertyTweener<Vec3, ScaleProperty>;
  return Start(t, std::make_shared<T>(ScaleProperty{&t}, end, d));
}

Tween DOScale(Transform& t, float end, float d) {
  // The number fills all three components, so 2 scales to (2, 2, 2).
  return DOScale(t, Vec3(end), d);
}

// Vibrato counts half swings: 10 over 0.3 seconds gives 3. A punch of 0.2 on x then peaks near
// +0.2, -0.13 and +0.07 at elasticity 1.
Tween DOPunchScale(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
  using P = detail::PunchTweener;
  return Start(t, std::make_shared<P>(t, P::Channel::Scale, punch, d, vibrato, elasticity));
}

// With elasticity 0 the back swings vanish, and the transform only ever moves towards the punch
// side.
Tween DOPunchPosition(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
  using P = detail::PunchTweener;
  return Start(t, std::make_shared<P>(t, P::Channel::Position, punch, d, vibrato, elasticity));
}

}  // namespace engine::tween
