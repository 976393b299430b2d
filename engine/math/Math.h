// Vector and rotation helpers over glm, in the game's conventions: +y up, +z forward, +x right,
// angles in degrees at the API, Euler angles applied z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float Deg2Rad = kPi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / kPi;

inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Back{0, 0, -1};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Left{-1, 0, 0};
inline const Quat Identity{1, 0, 0, 0};

float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // clamped to 0..1
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference in degrees
bool Approximately(float a, float b);

Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
Vec3 ClampMagnitude(const Vec3& v, float maxLength);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);
Vec3 SafeNormalize(const Vec3& v);              // zero for a (near) zero vector
float Angle(const Vec3& from, const Vec3& to);  // unsigned, degrees
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// Spherical interpolation of directions, magnitudes interpolated linearly.
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);

Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);
Vec3 EulerAngles(const Quat& q);  // each in 0..360
Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation whose +z looks along forward and whose +y is as close to up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);
float Angle(const Quat& a, const Quat& b);  // degrees

}  // namespace math
}  // namespace engine
