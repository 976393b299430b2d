// TransformTweens: the tweens of a Transform — moves, jumps, rotations, look-at turns, scales and
// punches. Each takes the transform as its target (TweenManager::Kill(transform) stops them, and
// they end silently when the transform's object is freed) and plays on the manager of the
// transform's scene. From-values are read when the tween starts, after its delay.
#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Moves the world position (or one axis of it) to an end value.
Tween DOMove(Transform& target, const Vec3& endValue, float duration);
Tween DOMoveX(Transform& target, float endValue, float duration);
Tween DOMoveY(Transform& target, float endValue, float duration);
Tween DOMoveZ(Transform& target, float endValue, float duration);
// Moves the local position (or one axis of it) to an end value.
Tween DOLocalMove(Transform& target, const Vec3& endValue, float duration);
Tween DOLocalMoveX(Transform& target, float endValue, float duration);
Tween DOLocalMoveY(Transform& target, float endValue, float duration);
Tween DOLocalMoveZ(Transform& target, float endValue, float duration);

// Moves the world (local) position to endValue in numJumps hops, each rising jumpPower above the
// straight path.
Tween DOJump(Transform& target, const Vec3& endValue, float jumpPower, int numJumps,
             float duration);
Tween DOLocalJump(Transform& target, const Vec3& endValue, float jumpPower, int numJumps,
                  float duration);

// Turns the world (local) rotation to Euler angles in degrees.
Tween DORotate(Transform& target, const Vec3& endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& target, const Vec3& endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
// Turns the world (local) rotation along the shortest arc.
Tween DORotateQuaternion(Transform& target, const Quat& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform& target, const Quat& endValue, float duration);
// Turns so that +z faces the world point `towards` (worked out when the tween starts).
Tween DOLookAt(Transform& target, const Vec3& towards, float duration,
               AxisConstraint constraint = AxisConstraint::None, const Vec3& up = math::Up);

// Scales the local scale to an end value (uniformly for a number).
Tween DOScale(Transform& target, const Vec3& endValue, float duration);
Tween DOScale(Transform& target, float endValue, float duration);

// Pushes the local scale (position) by punch and springs back: vibrato swings per second,
// elasticity 0..1 for how far the back swings go. Linear unless an ease is set.
Tween DOPunchScale(Transform& target, const Vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchPosition(Transform& target, const Vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

}  // namespace engine::tween
