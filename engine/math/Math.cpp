/*
 * Scalar, vector and quaternion helpers, with angles in degrees at the interface and radians
 * inside. They are stateless and build on each other: Clamp01 bounds the blend factors,
 * SafeNormalize turns near-zero vectors into zero so callers can test for it, and Repeat underlies
 * the wrapping functions. Degenerate input mostly gets a fixed answer instead of a division by
 * zero.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v) {
  // Also works downwards: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75. An empty range
  // gives 0.
  return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
  // Floor makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
  // rounding just outside the range.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // For t = 5 and length 3, the period is 6 and the result 3 - |5 - 3| = 1, on the way back down.
  return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // Takes the short way round: 350 to 10 gives 20, 10 to 350 gives -20. Exactly half a turn stays
  // +180.
  return d > 180.0f ? d - 360.0f : d;
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value; the tiny floor lets two zeros pass the strict
  // comparison.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8.0f);
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * Clamp01(t);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistanceDelta || len == 0.0f) return target;
  return current + d / len * maxDistanceDelta;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& n) {
  float sq = glm::dot(n, n);
  // Dividing by the squared length means n need not be normalized.
  return sq < 1e-12f ? v : v - n * (glm::dot(v, n) / sq);
}

Vec3 SafeNormalize(const Vec3& v) {
  float len = glm::length(v);
  return len > kEpsilon ? v / len : Vec3(0.0f);
}

float Angle(const Vec3& from, const Vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  float a = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -a : a;
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
  t = Clamp01(t);
  float la = glm::length(a), lb = glm::length(b);
  if (la < kEpsilon || lb < kEpsilon) return Lerp(a, b, t);
  Vec3 na = a / la, nb = b / lb;
  float dot = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb perpendicular to na; with na it spans the plane of the turn. Halfway from
  // (2,0,0) to (0,4,0) the angle is 45 degrees and the length 3, giving about (2.12, 2.12, 0).
  Vec3 rel = nb - na * dot;
  if (glm::length(rel) < kEpsilon) {
    if (dot > 0) return Lerp(a, b, t);
    // Opposite directions: turn about any perpendicular axis.
    Vec3 axis = std::abs(na.x) < 0.9f ? glm::cross(na, Right) : glm::cross(na, Up);
    rel = glm::normalize(axis);
  } else {
    rel = glm::normalize(rel);
  }
  return (na * std::cos(theta) + rel * std::sin(theta)) * (la + (lb - la) * t);
}

Quat Euler(float x, float y, float z) {
  Quat qx = glm::angleAxis(x * Deg2Rad, Right);
  Quat qy = glm::angleAxis(y * Deg2Rad, Up);
  Quat qz = glm::angleAxis(z * Deg2Rad, Forward);
  // Applied right to left: z first, then x, then y. EulerAngles relies on this order.
  return qy * qx * qz;
}
Quat Euler(const Vec3& d) {
  return Euler(d.x, d.y, d.z);
}

Vec3 EulerAngles(const Quat& q) {
  // Inverse of y * x * z: read the rotation matrix.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = -m[2][1];  // row 1, column 2
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at ±90 degrees, y and z turn about the same line, so z is set to 0 and y takes up
    // both: (90, 30, 10) reads back as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float rad) {
    float d = rad * Rad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself, which must read as 0.
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * Deg2Rad, SafeNormalize(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = SafeNormalize(forward);
  if (f == Vec3(0.0f)) return Identity;
  Vec3 r = glm::cross(up, f);
  // With up parallel to forward the cross product vanishes, so another reference axis is used.
  if (glm::length(r) < kEpsilon) r = glm::cross(std::abs(f.y) < 0.9f ? Up : Forward, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = SafeNormalize(from), b = SafeNormalize(to);
  if (a == Vec3(0.0f) || b == Vec3(0.0f)) return Identity;
  float d = glm::dot(a, b);
  // For opposite directions both 1 + d and the cross product approach zero, so a half turn about a
  // perpendicular axis is built directly.
  if (d < -0.999999f) {
    Vec3 axis = glm::cross(Right, a);
    if (glm::length(axis) < kEpsilon) axis = glm::cross(Up, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  Vec3 c = glm::cross(a, b);
  // The scalar 1 + cos and the vector of length sin are proportional to the half-angle quaternion,
  // so normalizing is enough.
  return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, Clamp01(t));
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value.
  float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a step of 30, the factor is 1/3; the cap prevents overshooting.
  return glm::slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine::math
